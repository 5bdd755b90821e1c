/*
 * Paints the setup illustration: a tilted closed communicator, a mail folder beside it, and an
 * arrow arcing over to a monitor whose screen already shows the folder. PaintSetupPicture draws
 * these back to front. SetupPicture caches the result under its own key, the same way the phone
 * picture is cached. Each helper sets the pen, brush and font it needs before it draws.
 */
#include "shell/artwork/artwork.h"
#include "shell/artwork/artwork_painting.h"
#include "shell/artwork/cached_pixmap.h"
#include "shell/artwork/motifs.h"
#include "shell/artwork/paint_kit.h"

#include <QFont>
#include <QPolygonF>

#include <cmath>

namespace mervatil {
namespace {

void DrawMonitor(QPainter& painter, const QRectF& rect) {
  const QPainterPath case_path = RoundedRectPath(rect, 3);
  DrawSoftShadow(painter, case_path, QPointF(1.5, 2.5), 2.5, QColor(0, 0, 0, 90));
  painter.setPen(QPen(QColor(0x6c, 0x6a, 0x62), 1.0));
  painter.setBrush(
      VerticalGradient(rect, {{0.0, QColor(0xf0, 0xee, 0xe6)}, {1.0, QColor(0xc4, 0xc1, 0xb6)}}));
  painter.drawPath(case_path);

  // The screen is inset 4 pixels on three sides and 8 at the bottom, which leaves a chin for the
  // power light. A 54 × 42 case gives a 46 × 30 screen.
  const QRectF screen = rect.adjusted(4, 4, -4, -8);
  painter.setPen(QPen(QColor(0x30, 0x34, 0x3c), 0.8));
  painter.setBrush(
      LinearGradient(screen.topLeft(), screen.bottomRight(),
                     {{0.0, QColor(0x5a, 0xa0, 0xf0)}, {1.0, QColor(0x14, 0x3c, 0x8c)}}));
  painter.drawRect(screen);
  // The copied folder, already on the PC.
  DrawFolder(painter, QRectF(screen.center().x() - 8, screen.center().y() - 6, 16, 12),
             QColor(0xff, 0xdc, 0x6a), QColor(0xe8, 0xa8, 0x1c), QColor(0x8c, 0x62, 0x08));

  // Power light on the chin.
  painter.setBrush(QColor(0x3c, 0xd0, 0x50));
  // The light sits inside the 8-pixel chin, 6 pixels left of the case's right edge and 4 above its
  // bottom. It is outlined by the screen's thin dark pen, which is still set.
  painter.drawEllipse(QPointF(rect.right() - 6, rect.bottom() - 4), 1.1, 1.1);

  // Neck and foot.
  const qreal cx = rect.center().x();
  painter.setPen(QPen(QColor(0x6c, 0x6a, 0x62), 1.0));
  painter.setBrush(QColor(0xc8, 0xc5, 0xba));
  painter.drawRect(QRectF(cx - 5, rect.bottom(), 10, 5));
  painter.drawRoundedRect(QRectF(cx - 15, rect.bottom() + 5, 30, 4), 2, 2);
}

// An arrow curving through `bend` on its way from `from` to `to`.
void DrawArrow(QPainter& painter, QPointF from, QPointF bend, QPointF to) {
  const QPointF end_direction = to - bend;
  // This is the unit direction of the last leg, from bend to to, and it is used for both the
  // shaft's end and the head.
  const QPointF along = end_direction / std::hypot(end_direction.x(), end_direction.y());
  QPainterPath shaft;
  shaft.moveTo(from);
  // The shaft stops 5 pixels short of the tip, so its round cap stays hidden under the head, whose
  // base lies 7 pixels back.
  shaft.quadTo(bend, to - along * 5);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0x1a, 0x64, 0xc8), 3.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(shaft);

  // The head follows the curve's direction at its end.
  const QPointF across(-along.y(), along.x());
  QPolygonF head;
  // The triangle's tip lies 2 pixels beyond to, and its base lies 7 pixels behind to and 5 to each
  // side, making a head 9 long and 10 wide.
  head << to + along * 2 << to - along * 7 + across * 5 << to - along * 7 - across * 5;
  painter.setPen(QPen(QColor(0x0e, 0x40, 0x8a), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(0x1a, 0x64, 0xc8));
  painter.drawPolygon(head);
}

void DrawMailFolder(QPainter& painter, const QRectF& rect) {
  DrawSoftShadow(painter, RoundedRectPath(rect, 3), QPointF(1.5, 2), 2.5, QColor(0, 0, 0, 90));
  DrawFolder(painter, rect, QColor(0xff, 0xdc, 0x6a), QColor(0xe8, 0xa8, 0x1c),
             QColor(0x8c, 0x62, 0x08));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0x5c, 0x3c, 0x00));
  // The label box is the folder's lower 66%. For the 46 × 36 folder it starts 12.24 pixels below
  // the top and is 23.76 pixels high.
  const QRectF front(rect.left(), rect.top() + rect.height() * 0.34, rect.width(),
                     rect.height() * 0.66);
  painter.drawText(front, Qt::AlignCenter, QStringLiteral("Mail"));
}

}  // namespace

void PaintSetupPicture(QPainter& painter) {
  painter.save();
  // The inner save confines the translate and rotate to the communicator. The outer save restores
  // the pens, brushes and fonts the helpers leave set.
  painter.save();
  painter.translate(24, 44);
  // The rotation turns 6 degrees counter-clockwise on screen, about (24, 44), which is where the
  // 28 × 68 rectangle is centred, spanning y from 10 to 78 before the turn.
  painter.rotate(-6);
  DrawClosedCommunicator(painter, QRectF(-14, -34, 28, 68));
  painter.restore();
  DrawMailFolder(painter, QRectF(6, 66, 46, 36));
  DrawMonitor(painter, QRectF(66, 36, 54, 42));
  // The control point (72, 0) lifts the curve above both ends. The tip at (92, 30) points down
  // toward the monitor, whose top is at 36.
  DrawArrow(painter, QPointF(44, 22), QPointF(72, 0), QPointF(92, 30));
  painter.restore();
}

QPixmap SetupPicture() {
  return CachedPixmap(QStringLiteral("mervatil/setup"), kSetupPictureSize, PaintSetupPicture);
}

}  // namespace mervatil
