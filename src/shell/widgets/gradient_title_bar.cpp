/*
 * Paints a fixed-height bar with a vertical gradient from kTopColor to white and the title in
 * white over a black shadow, starting titleLeft_ pixels in; the setters only store and repaint.
 */
#include "shell/widgets/gradient_title_bar.h"

#include <QLinearGradient>
#include <QPainter>

#include "shell/widgets/pixel_font.h"
#include "shell/widgets/shadow_text.h"

namespace mervatil {
namespace {

const QColor kTopColor(60, 0, 159);
constexpr int kShadowOffset = 2;

}  // namespace

GradientTitleBar::GradientTitleBar(QWidget* parent) : QWidget(parent) {
  setFixedHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // 12 points on the 96 dpi screen the window was drawn for.
  setFont(pixelFont("MS Sans Serif", 16, true));
}

void GradientTitleBar::setTitle(const QString& title) {
  title_ = title;
  update();
}

void GradientTitleBar::setTitleLeft(int pixels) {
  titleLeft_ = pixels;
  update();
}

QSize GradientTitleBar::sizeHint() const {
  const int textWidth = fontMetrics().horizontalAdvance(title_);
  // Room for the title, its shadow and 4 spare pixels: with titleLeft_ 4, a title 100 pixels wide
  // gives a hint 4 + 100 + 2 + 4 = 110 wide.
  return {titleLeft_ + textWidth + kShadowOffset + 4, kHeight};
}

void GradientTitleBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Ending at height() - 1 puts pure white on the bottom row.
  QLinearGradient gradient(0, 0, 0, height() - 1);
  gradient.setColorAt(0, kTopColor);
  gradient.setColorAt(1, Qt::white);
  painter.fillRect(rect(), gradient);

  const QRect textArea = rect().adjusted(titleLeft_, 0, 0, 0);
  drawShadowedText(painter, textArea, Qt::AlignLeft | Qt::AlignVCenter, title_, Qt::white,
                   Qt::black, kShadowOffset);
}

}  // namespace mervatil
