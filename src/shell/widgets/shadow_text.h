#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace mervatil {

// Draws a text over a copy of itself moved right and down by offset pixels, the way the
// phone's screen sets labels off from busy backgrounds. Uses the painter's font.
void drawShadowedText(QPainter& painter, const QRect& area, int alignment, const QString& text,
                      const QColor& textColor, const QColor& shadowColor, int offset);

}  // namespace mervatil
