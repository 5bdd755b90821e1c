/*
 * Draws the shadow first, moved by offset, then the text over it, saving and restoring the painter
 * so its pen is left as the caller set it.
 */
#include "shell/widgets/shadow_text.h"

#include <QPainter>

namespace mervatil {

void drawShadowedText(QPainter& painter, const QRect& area, int alignment, const QString& text,
                      const QColor& textColor, const QColor& shadowColor, int offset) {
  painter.save();
  painter.setPen(shadowColor);
  painter.drawText(area.translated(offset, offset), alignment, text);
  painter.setPen(textColor);
  painter.drawText(area, alignment, text);
  painter.restore();
}

}  // namespace mervatil
