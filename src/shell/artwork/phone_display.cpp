/*
 * Paints the phone picture's screen surround and its column of command keys, in the layout's
 * picture coordinates. DrawScreenFrame draws the bezel and then the dark glass inside it.
 * DrawCommandKeys draws a recessed track and then one cap for each rectangle of kCommandKeys. Each
 * public function wraps its helpers in save and restore, so the pens, brushes and clips they set
 * do not reach the features painted after them.
 */
#include "shell/artwork/paint_kit.h"
#include "shell/artwork/phone_features.h"
#include "shell/artwork/phone_layout.h"

namespace mervatil {
namespace {

using namespace phone_layout;

void DrawBezel(QPainter& painter) {
  const QPainterPath frame = RoundedRectPath(kScreenFrame, 7);
  // A groove in the lid around the bezel.
  DrawSoftShadow(painter, frame, QPointF(0, 1), 2.0, QColor(0, 0, 0, 160));
  painter.setPen(Qt::NoPen);
  painter.setBrush(VerticalGradient(
      kScreenFrame, {{0.0, QColor(0x2a, 0x2c, 0x30)}, {1.0, QColor(0x17, 0x18, 0x1b)}}));
  painter.drawPath(frame);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 38), 1.0));
  // A highlight one pixel inside the edge, with a radius one less, so its corners run parallel to
  // the outer ones.
  painter.drawPath(RoundedRectPath(kScreenFrame.adjusted(1, 1, -1, -1), 6));
  painter.setPen(QPen(QColor(0x0e, 0x0f, 0x11), 1.0));
  painter.drawPath(frame);
}

void DrawGlass(QPainter& painter) {
  const QPainterPath glass = RoundedRectPath(kScreenGlass, 3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x07, 0x08, 0x0a));
  painter.drawPath(glass);
  DrawInnerShadow(painter, glass, 3, QColor(0, 0, 0, 255));
  // A faint diagonal reflection across the glass.
  painter.save();
  // The clip keeps the reflection inside the rounded glass. It has to be restored before the lip
  // line, which lies half a pixel below the glass and would otherwise be clipped away.
  painter.setClipPath(glass, Qt::IntersectClip);
  // The stops at 0.35 and 0.36 end the bright band sharply, a third of the way along the diagonal.
  painter.fillPath(glass, LinearGradient(kScreenGlass.topLeft(), kScreenGlass.bottomRight(),
                                         {{0.0, QColor(255, 255, 255, 18)},
                                          {0.35, QColor(255, 255, 255, 6)},
                                          {0.36, QColor(255, 255, 255, 0)},
                                          {1.0, QColor(255, 255, 255, 0)}}));
  painter.restore();
  // The bezel's lower lip catches light.
  painter.setPen(QPen(QColor(255, 255, 255, 30), 1.0));
  painter.setBrush(Qt::NoBrush);
  // The +0.5 centres the one-pixel line on a pixel row so it stays crisp. The 3-pixel insets match
  // the glass's corner radius.
  painter.drawLine(QPointF(kScreenGlass.left() + 3, kScreenGlass.bottom() + 0.5),
                   QPointF(kScreenGlass.right() - 3, kScreenGlass.bottom() + 0.5));
}

void DrawKeyTrack(QPainter& painter) {
  const QPainterPath track = RoundedRectPath(kCommandKeyTrack, 6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x1e, 0x20, 0x23));
  painter.drawPath(track);
  DrawInnerShadow(painter, track, 2.5, QColor(0, 0, 0, 220));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
  painter.drawLine(QPointF(kCommandKeyTrack.left() + 5, kCommandKeyTrack.bottom() + 0.5),
                   QPointF(kCommandKeyTrack.right() - 5, kCommandKeyTrack.bottom() + 0.5));
}

void DrawCommandKey(QPainter& painter, const QRectF& rect) {
  DrawKeyCap(painter, rect, 4.5,
             {QColor(0xf0, 0xf2, 0xf4), QColor(0xa4, 0xa9, 0xb0), QColor(0x4a, 0x4e, 0x54), 200});
  // The mark points at the command label it belongs to.
  const QPointF centre = rect.center();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x3a, 0x3d, 0x42));
  // A 14 × 2.4 bar centred on the cap, running from centre−7 to centre+7. The 1.2 radius rounds
  // its ends fully.
  painter.drawRoundedRect(QRectF(centre.x() - 7, centre.y() - 1.2, 14, 2.4), 1.2, 1.2);
}

}  // namespace

void DrawScreenFrame(QPainter& painter) {
  painter.save();
  DrawBezel(painter);
  DrawGlass(painter);
  painter.restore();
}

void DrawCommandKeys(QPainter& painter) {
  painter.save();
  DrawKeyTrack(painter);
  // Neighbouring key rectangles share a pixel row; the caps keep a small gap.
  for (const QRect& key : kCommandKeys) {
    // For example, the first key ends at 77 and the second starts at 76. After the 1.5 insets they
    // run to 75.5 and from 77.5, which leaves a 2-pixel gap.
    DrawCommandKey(painter, QRectF(key).adjusted(1, 1.5, -1, -1.5));
  }
  painter.restore();
}

}  // namespace mervatil
