#include "shell/widgets/analog_clock.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace mervatil {
namespace {

struct Hand {
  double angle;   // degrees clockwise from twelve o'clock
  double length;  // share of the face's radius
  double width;   // pixels
  QColor color;
};

void drawHand(QPainter& painter, double radius, const Hand& hand) {
  painter.save();
  painter.rotate(hand.angle);
  QPen pen(hand.color, hand.width, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(pen);
  painter.drawLine(QPointF(0, 0), QPointF(0, -radius * hand.length));
  painter.restore();
}

}  // namespace

AnalogClock::AnalogClock(QWidget* parent) : QWidget(parent), ticker_(new QTimer(this)) {
  // The corners outside the round face show the page behind.
  setAttribute(Qt::WA_TranslucentBackground);
  ticker_->setObjectName("ticker");
  ticker_->setInterval(1000);
  connect(ticker_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  ticker_->start();
}

void AnalogClock::setTimeProvider(TimeProvider provider) {
  provider_ = std::move(provider);
  update();
}

QTime AnalogClock::shownTime() const {
  return provider_ ? provider_() : QTime::currentTime();
}

void AnalogClock::paintEvent(QPaintEvent* /*event*/) {
  const QTime time = shownTime();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);

  // Work around the centre so the face stays round in any widget shape; half a pixel in
  // from the edge keeps the one pixel border sharp.
  const double side = std::min(width(), height());
  const double radius = side / 2.0 - 0.5;
  painter.translate(width() / 2.0, height() / 2.0);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(0, 0), radius, radius);

  // Hour marks, longer at the quarters so the face reads at a glance even when tiny.
  for (int hour = 0; hour < 12; ++hour) {
    painter.save();
    painter.rotate(hour * 30.0);
    const bool quarter = hour % 3 == 0;
    painter.setPen(QPen(Qt::black, quarter ? 1.5 : 1.0));
    painter.drawLine(QPointF(0, -radius * 0.88), QPointF(0, -radius * (quarter ? 0.68 : 0.76)));
    painter.restore();
  }

  if (!time.isValid()) return;
  const double seconds = time.second();
  const double minutes = time.minute() + seconds / 60.0;
  const double hours = time.hour() % 12 + minutes / 60.0;
  drawHand(painter, radius, {hours * 30.0, 0.5, 2.0, Qt::black});
  drawHand(painter, radius, {minutes * 6.0, 0.78, 1.5, Qt::black});
  drawHand(painter, radius, {seconds * 6.0, 0.82, 1.0, Qt::red});
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QPointF(0, 0), 1.5, 1.5);
}

}  // namespace mervatil
