/*
 * Paints a text and its offset shadow with no background, choosing at each paint the largest font
 * that fits the widget less the shadow offset, then eliding what still overflows. Text and offset
 * changes also update the geometry, since sizeHint depends on both; colour and alignment changes
 * only repaint.
 */
#include "shell/widgets/shadow_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "shell/widgets/fit_label.h"
#include "shell/widgets/shadow_text.h"

namespace mervatil {

ShadowLabel::ShadowLabel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
}

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent) : ShadowLabel(parent) {
  text_ = text;
}

void ShadowLabel::setText(const QString& text) {
  // An unchanged text skips the layout pass and repaint.
  if (text == text_) return;
  text_ = text;
  updateGeometry();
  update();
}

void ShadowLabel::setTextColor(const QColor& color) {
  textColor_ = color;
  update();
}

void ShadowLabel::setShadowColor(const QColor& color) {
  shadowColor_ = color;
  update();
}

void ShadowLabel::setShadowOffset(int pixels) {
  shadowOffset_ = pixels;
  updateGeometry();
  update();
}

void ShadowLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

QSize ShadowLabel::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  // Natural size in the widget's own font: a text 60 pixels wide with offset 1 asks for 61.
  return {metrics.horizontalAdvance(text_) + shadowOffset_, metrics.height() + shadowOffset_};
}

namespace {
constexpr int kSmallestPixels = 7;
}

QFont ShadowLabel::fittedFont() const {
  // Leave room for the shadow so it is not clipped at the right or bottom edge.
  const QRect textArea = rect().adjusted(0, 0, -shadowOffset_, -shadowOffset_);
  return FontThatFits(font(), text_, textArea, static_cast<int>(alignment_), kSmallestPixels);
}

QString ShadowLabel::fittedText() const {
  // Elides at the same width the font was fitted to; max keeps the width from going negative on a
  // widget narrower than the offset.
  return QFontMetrics(fittedFont())
      .elidedText(text_, Qt::ElideRight, std::max(0, width() - shadowOffset_));
}

void ShadowLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setFont(fittedFont());
  const QRect textArea = rect().adjusted(0, 0, -shadowOffset_, -shadowOffset_);
  drawShadowedText(painter, textArea, static_cast<int>(alignment_), fittedText(), textColor_,
                   shadowColor_, shadowOffset_);
}

}  // namespace mervatil
