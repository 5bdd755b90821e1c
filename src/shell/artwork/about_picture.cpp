/*
 * Paints the About picture in its own 169 × 125 coordinates: a pale glow, a shadow on the desk,
 * the closed communicator tilted, signal arcs, and an envelope flying off to the upper right with
 * speed lines. Each helper sets its own pen and brush. PaintAboutPicture brackets the whole
 * drawing in save and restore, so the caller's painter comes back unchanged. AboutPicture caches
 * the result once per pixel ratio.
 */
#include "shell/artwork/artwork.h"
#include "shell/artwork/artwork_painting.h"
#include "shell/artwork/cached_pixmap.h"
#include "shell/artwork/motifs.h"
#include "shell/artwork/paint_kit.h"

#include <QRadialGradient>

namespace mervatil {
namespace {

void DrawBackdrop(QPainter& painter) {
  // The gradient radius equals the ellipse's horizontal radius of 70, so the glow fades out fully
  // at the left and right. The vertical radius is 60, so top and bottom are cut before full
  // transparency.
  QRadialGradient glow(QPointF(84, 62), 70);
  glow.setColorAt(0.0, QColor(0xcf, 0xe6, 0xff, 230));
  glow.setColorAt(0.7, QColor(0xe4, 0xf0, 0xff, 120));
  glow.setColorAt(1.0, QColor(0xe4, 0xf0, 0xff, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(QPointF(84, 62), 70, 60);
}

// Waves spreading from the phone's top towards the envelope.
void DrawSignal(QPainter& painter, QPointF source) {
  painter.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    const qreal radius = 7 + i * 6;
    painter.setPen(QPen(QColor(0x2c, 0x7b, 0xd9, 220 - i * 55), 2.2, Qt::SolidLine, Qt::RoundCap));
    const QRectF arc(source.x() - radius, source.y() - radius, 2 * radius, 2 * radius);
    // Angles count in sixteenths of a degree, so this is 80° anticlockwise from three o'clock, the
    // upper right quarter. Radii 7, 13 and 19 with alpha 220, 165 and 110 make the outer waves
    // fainter.
    painter.drawArc(arc, 0, 80 * 16);
  }
}

void DrawFlyingEnvelope(QPainter& painter) {
  painter.save();
  // Translating before rotating turns the envelope 14° about its own centre at (128, 34). The
  // restore that follows puts the speed lines back in picture coordinates.
  painter.translate(128, 34);
  painter.rotate(14);
  const QRectF envelope(-22, -14, 44, 29);
  DrawSoftShadow(painter, RoundedRectPath(envelope, 2), QPointF(2, 4), 3.5, QColor(0, 0, 0, 80));
  DrawClosedEnvelope(painter, envelope, YellowEnvelope(), 1.6);
  painter.restore();

  // Speed lines behind it.
  painter.setPen(QPen(QColor(0x2c, 0x7b, 0xd9, 140), 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(96, 54), QPointF(84, 56));
  painter.drawLine(QPointF(100, 61), QPointF(90, 64));
}

}  // namespace

void PaintAboutPicture(QPainter& painter) {
  painter.save();
  DrawBackdrop(painter);
  // A shadow on the desk under the phone.
  painter.setPen(Qt::NoPen);
  QRadialGradient floor(QPointF(64, 117), 34);
  floor.setColorAt(0.0, QColor(0, 0, 0, 70));
  floor.setColorAt(1.0, QColor(0, 0, 0, 0));
  painter.setBrush(floor);
  painter.drawEllipse(QPointF(64, 117), 36, 6);

  painter.save();
  painter.translate(62, 64);
  painter.rotate(-8);
  DrawClosedCommunicator(painter, QRectF(-21, -52, 42, 104));
  painter.restore();

  DrawSignal(painter, QPointF(76, 13));
  DrawFlyingEnvelope(painter);
  painter.restore();
}

QPixmap AboutPicture() {
  return CachedPixmap(QStringLiteral("mervatil/about"), kAboutPictureSize, PaintAboutPicture);
}

}  // namespace mervatil
