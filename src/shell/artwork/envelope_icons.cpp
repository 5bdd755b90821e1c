/*
 * Paints the three 16 × 16 message envelopes and the black-framed kind picture, each cached per
 * index. The sent and blue envelopes use the shared closed-envelope motif in their own colours
 * over a grey shadow offset by one unit. The received envelope is drawn here by hand, with an open
 * flap, the inside folds and a broken seal. PaintEnvelopeIcon wraps each painter in save and
 * restore, and paints nothing for an unknown index.
 */
#include "shell/artwork/artwork.h"
#include "shell/artwork/artwork_painting.h"
#include "shell/artwork/cached_pixmap.h"
#include "shell/artwork/motifs.h"
#include "shell/artwork/paint_kit.h"

#include <QPolygonF>
#include <QRadialGradient>

namespace mervatil {
namespace {

// The envelope's place in the 16 × 16 icon, leaving room for its shadow.
constexpr QRectF kEnvelope{0.5, 2.5, 14, 10};

void PaintSentEnvelope(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x70, 0x70, 0x70, 150));
  painter.drawRoundedRect(kEnvelope.translated(1, 1), 1, 1);
  DrawClosedEnvelope(painter, kEnvelope, YellowEnvelope(), 1.0);
}

void PaintReceivedEnvelope(QPainter& painter) {
  const EnvelopeColours colours = WhiteEnvelope();
  // Lowering the body by 3 units (to y 5.5–12.5) lets the 5-unit flap reach up to y 0.5 and stay
  // inside the icon.
  const QRectF body = kEnvelope.adjusted(0, 3, 0, 0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x70, 0x70, 0x70, 120));
  painter.drawRoundedRect(body.translated(1, 1), 1, 1);

  // The flap stands open above the body.
  QPolygonF flap;
  flap << body.topLeft() << QPointF(body.center().x(), body.top() - 5) << body.topRight();
  // The stops run in the opposite order to the body's, so the open flap shades the other way from
  // the paper below it.
  painter.setBrush(VerticalGradient(QRectF(body.left(), body.top() - 5, body.width(), 5),
                                    {{0.0, colours.paper_bottom}, {1.0, colours.paper_top}}));
  // This pen stays set for the body rectangle, so the flap and the body share the same edge line.
  painter.setPen(QPen(colours.edge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolygon(flap);

  painter.setBrush(VerticalGradient(body, {{0.0, colours.paper_top}, {1.0, colours.paper_bottom}}));
  painter.drawRoundedRect(body, 1, 1);
  // The inside folds, seen through the open top.
  painter.setPen(QPen(colours.fold, 0.9, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(body.topLeft() + QPointF(0.5, 0.5), QPointF(body.center().x(), body.top() + 5));
  painter.drawLine(body.topRight() + QPointF(-0.5, 0.5),
                   QPointF(body.center().x(), body.top() + 5));

  // The broken seal on the flap.
  const QPointF seal(body.center().x(), body.top() - 1.5);
  // The gradient's centre sits up and left of the seal, which puts the light spot off-centre.
  QRadialGradient wax(seal - QPointF(0.8, 0.8), 3.2);
  wax.setColorAt(0.0, QColor(0xff, 0x6a, 0x5a));
  wax.setColorAt(1.0, QColor(0xb0, 0x10, 0x10));
  painter.setBrush(wax);
  painter.setPen(QPen(QColor(0x6e, 0x08, 0x08), 0.7));
  painter.drawEllipse(seal, 2, 2);
}

void PaintBlueEnvelope(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x40, 0x48, 0x58, 140));
  painter.drawRoundedRect(kEnvelope.translated(1, 1), 1, 1);
  DrawClosedEnvelope(painter, kEnvelope, BlueEnvelope(), 1.0);
}

}  // namespace

void PaintEnvelopeIcon(QPainter& painter, int index) {
  painter.save();
  switch (index) {
    case 0:
      PaintSentEnvelope(painter);
      break;
    case 1:
      PaintReceivedEnvelope(painter);
      break;
    case 2:
      PaintBlueEnvelope(painter);
      break;
    default:
      break;
  }
  painter.restore();
}

QPixmap EnvelopeIcon(int index) {
  // Out-of-range indexes return a null pixmap and add nothing to the cache.
  if (index < 0 || index >= kEnvelopeIconCount) return QPixmap();
  return CachedPixmap(QStringLiteral("mervatil/envelope/%1").arg(index), kEnvelopeIconSize,
                      [index](QPainter& painter) { PaintEnvelopeIcon(painter, index); });
}

QPixmap KindPicture(int index) {
  // No range check here: an unknown index is cached under its own key and shows only the frame.
  return CachedPixmap(QStringLiteral("mervatil/kind/%1").arg(index), kEnvelopeIconSize,
                      [index](QPainter& painter) {
                        // The white fill inset by one unit leaves a one-pixel black frame. The
                        // envelope and its shadow are painted over the white.
                        painter.fillRect(QRectF(0, 0, 16, 16), Qt::black);
                        painter.fillRect(QRectF(1, 1, 14, 14), Qt::white);
                        PaintEnvelopeIcon(painter, index);
                      });
}

}  // namespace mervatil
