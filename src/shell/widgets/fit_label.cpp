/*
 * Shrinks a label's font one pixel at a time until its plain text, laid out with the label's
 * alignment and word-wrap flags, fits the contents rectangle, and paints with that font. Empty and
 * rich-text labels are painted by QLabel unchanged.
 */
#include "shell/widgets/fit_label.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace mervatil {

QFont FontThatFits(const QFont& font, const QString& text, const QRect& box, int flags,
                   int minimumPixels) {
  QFont fitted = font;
  // A font set in points reports pixelSize() as -1, so the pixel size the system resolved is asked
  // of QFontInfo instead.
  int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  for (; pixels >= minimumPixels; --pixels) {
    fitted.setPixelSize(pixels);
    const QRect needed = QFontMetrics(fitted).boundingRect(box, flags, text);
    if (needed.width() <= box.width() && needed.height() <= box.height()) return fitted;
  }
  // Also reached at once when minimumPixels exceeds the starting size: the loop never runs and the
  // smallest size is returned.
  fitted.setPixelSize(minimumPixels);
  return fitted;
}

void FitLabel::setMinimumPixelSize(int pixels) {
  minimumPixelSize_ = pixels;
  update();
}

int FitLabel::TextFlags() const {
  return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
}

QFont FitLabel::fittedFont() const {
  return FontThatFits(font(), text(), contentsRect(), TextFlags(), minimumPixelSize_);
}

void FitLabel::paintEvent(QPaintEvent* event) {
  if (text().isEmpty() || textFormat() == Qt::RichText) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  painter.setFont(fittedFont());
  style()->drawItemText(&painter, contentsRect(), TextFlags(), palette(), isEnabled(), text(),
                        foregroundRole());
}

}  // namespace mervatil
