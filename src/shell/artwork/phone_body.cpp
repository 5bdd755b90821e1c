/*
 * Paints the phone's body and fixed parts in the coordinates of phone_layout. The shell is split
 * into lid and base at kLidBottom, and the hinge barrel, latch, corner screw and speaker grille
 * are drawn separately. DrawPhoneBody fills the shell, then draws the seam, the indicator light
 * and mic holes, and the rims on top. Each public function leaves the painter's state as it found
 * it. Where parts overlap, whichever is called later paints over the earlier one.
 */
#include "shell/artwork/paint_kit.h"
#include "shell/artwork/phone_features.h"
#include "shell/artwork/phone_layout.h"

#include <QRadialGradient>

namespace mervatil {
namespace {

using namespace phone_layout;

QPainterPath BodyPath() {
  return RoundedRectPath(kBody, kBodyRadius);
}

// The lid half of the body: everything above the hinge.
QRectF LidRect() {
  // The lid and base rectangles meet at kLidBottom and together tile the body's bounding
  // rectangle.
  return QRectF(kBody.left(), kBody.top(), kBody.width(), kLidBottom - kBody.top());
}

QRectF BaseRect() {
  return QRectF(kBody.left(), kLidBottom, kBody.width(), kBody.bottom() - kLidBottom);
}

void FillLid(QPainter& painter) {
  const QRectF lid = LidRect();
  // fillRect fills square corners; the rounded corners come from the clip that DrawPhoneBody sets
  // before calling this.
  painter.fillRect(lid, VerticalGradient(lid, {{0.0, QColor(0x6a, 0x6e, 0x74)},
                                               {0.12, QColor(0x5a, 0x5e, 0x64)},
                                               {1.0, QColor(0x44, 0x47, 0x4c)}}));
  // A broad sheen from the upper left, as from a lamp over the desk.
  QRadialGradient sheen(QPointF(150, -40), 420);
  // The sheen's centre sits above the body at y −40, with a radius of 420 so it fades gradually
  // across the lid.
  sheen.setColorAt(0.0, QColor(255, 255, 255, 46));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.fillRect(lid, sheen);
}

void FillBase(QPainter& painter) {
  const QRectF base = BaseRect();
  painter.fillRect(base, VerticalGradient(base, {{0.0, QColor(0x3c, 0x3f, 0x43)},
                                                 {0.2, QColor(0x4a, 0x4d, 0x52)},
                                                 {1.0, QColor(0x36, 0x39, 0x3d)}}));
}

// Sets pen and brush without saving, so DrawPhoneBody wraps the call in save and restore.
void DrawBodyRims(QPainter& painter) {
  painter.setBrush(Qt::NoBrush);
  // A lit rim just inside the outline, fading out towards the bottom.
  painter.setPen(QPen(LinearGradient(QPointF(0, 0), QPointF(0, 264),
                                     {{0.0, QColor(255, 255, 255, 110)},
                                      {0.5, QColor(255, 255, 255, 30)},
                                      {1.0, QColor(255, 255, 255, 12)}}),
                      1.2));
  // Inset by 1.5 with the radius reduced by 1.5, the lit rim runs parallel to the outline. Its pen
  // gradient fades from y 0 to 264.
  painter.drawPath(RoundedRectPath(kBody.adjusted(1.5, 1.5, -1.5, -1.5), kBodyRadius - 1.5));
  painter.setPen(QPen(QColor(0x14, 0x15, 0x17), 1.0));
  // The dark outline is stroked last, over the fills and the lit rim.
  painter.drawPath(BodyPath());
}

void DrawPartingLine(QPainter& painter) {
  // Where the front shell meets the back shell, just inside the outline.
  painter.save();
  painter.setBrush(Qt::NoBrush);
  // Inset by 4 with the radius cut by 4, the seam stays concentric with the body's corners.
  const QPainterPath seam = RoundedRectPath(kBody.adjusted(4, 4, -4, -4), kBodyRadius - 4);
  painter.setPen(QPen(QColor(0, 0, 0, 80), 1.0));
  painter.drawPath(seam);
  // A faint white copy 1 unit below the dark line makes the seam read as a groove.
  painter.translate(0, 1);
  painter.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
  painter.drawPath(seam);
  painter.restore();
}

void DrawIndicatorLight(QPainter& painter) {
  // A small charging light left of the screen, off.
  painter.save();
  const QPointF centre(16, 44);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 40));
  // A light disc 0.7 units lower, covered by the dark disc, leaves a lit lower rim, so the socket
  // looks recessed. The mic holes below repeat this.
  painter.drawEllipse(centre + QPointF(0, 0.7), 2.6, 2.6);
  painter.setBrush(QColor(0x15, 0x16, 0x18));
  painter.drawEllipse(centre, 2.6, 2.6);
  QRadialGradient lens(centre - QPointF(0.7, 0.7), 2.4);
  lens.setColorAt(0.0, QColor(0x9a, 0xd8, 0x9a));
  lens.setColorAt(1.0, QColor(0x23, 0x4a, 0x2c));
  painter.setBrush(lens);
  // The lens is smaller than the socket and lit from its upper left.
  painter.drawEllipse(centre, 1.8, 1.8);
  // Microphone holes lower down.
  for (int i = 0; i < 3; ++i) {
    // The three holes sit at y 164, 169 and 174.
    const QPointF hole(16, 164 + i * 5);
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawEllipse(hole + QPointF(0, 0.6), 1.2, 1.2);
    painter.setBrush(QColor(0x16, 0x17, 0x19));
    painter.drawEllipse(hole, 1.2, 1.2);
  }
  painter.restore();
}

}  // namespace

void DrawPhoneBody(QPainter& painter) {
  painter.save();
  // The clip is intersected with any clip the caller set. It is restored before the seam and rims,
  // so those are not clipped.
  painter.setClipPath(BodyPath(), Qt::IntersectClip);
  FillLid(painter);
  FillBase(painter);
  painter.restore();

  DrawPartingLine(painter);
  DrawIndicatorLight(painter);

  painter.save();
  DrawBodyRims(painter);
  painter.restore();
}

void DrawHinge(QPainter& painter) {
  painter.save();
  painter.setClipPath(BodyPath(), Qt::IntersectClip);
  const QRectF barrel = kHinge;
  // A dark band fills the body's width at the barrel's height; it shows through the gaps between
  // knuckles.
  painter.fillRect(QRectF(kBody.left(), barrel.top(), kBody.width(), barrel.height()),
                   QColor(0x11, 0x12, 0x14));
  // The outer knuckles belong to the lid, the long middle one to the base.
  const qreal knuckle_edges[][2] = {{barrel.left(), 48}, {51, 589}, {592, barrel.right()}};
  painter.setPen(Qt::NoPen);
  for (const auto& edges : knuckle_edges) {
    // Knuckles are inset 0.5 at top and bottom. Their fixed x edges leave 3-unit gaps at 48–51 and
    // 589–592.
    const QRectF knuckle(edges[0], barrel.top() + 0.5, edges[1] - edges[0], barrel.height() - 1);
    painter.setBrush(VerticalGradient(knuckle, {{0.0, QColor(0x30, 0x32, 0x36)},
                                                {0.3, QColor(0x8a, 0x8f, 0x96)},
                                                {0.5, QColor(0x66, 0x6a, 0x70)},
                                                {1.0, QColor(0x1e, 0x1f, 0x22)}}));
    painter.drawRoundedRect(knuckle, 3, 3);
  }
  // The lid's lower edge throws a shadow over the barrel and catches some light itself.
  DrawSoftShadow(painter, RoundedRectPath(QRectF(0, kLidBottom - 6, 640, 6), 2), QPointF(0, 1.2),
                 1.8, QColor(0, 0, 0, 130));
  painter.setPen(QPen(QColor(255, 255, 255, 45), 1.0));
  painter.drawLine(QPointF(kBody.left() + 2, kLidBottom - 1.5),
                   QPointF(kBody.right() - 2, kLidBottom - 1.5));
  painter.restore();
}

void DrawLatch(QPainter& painter) {
  painter.save();
  // The pocket is kLatch grown 0.5 to each side, with its top raised 1.5 and its bottom raised
  // 1.0.
  const QRectF pocket = QRectF(kLatch).adjusted(-0.5, -1.5, 0.5, -1.0);
  const QPainterPath pocket_path = RoundedRectPath(pocket, 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x22, 0x24, 0x27));
  painter.drawPath(pocket_path);
  // The inner shadow comes after the pocket's fill so it darkens that fill from the top edge.
  DrawInnerShadow(painter, pocket_path, 2.5, QColor(0, 0, 0, 200));

  // The tab is inset 3 at each side, 2 at the top and 5 at the bottom, leaving a deeper gap below
  // it.
  const QRectF tab = pocket.adjusted(3, 2, -3, -5);
  // A highlight alpha of 140, above the default 90, makes the tab's face look brighter.
  DrawKeyCap(painter, tab, 3,
             {QColor(0xd8, 0xdb, 0xdf), QColor(0x8e, 0x93, 0x99), QColor(0x3a, 0x3d, 0x41), 140});
  // The hook that reaches over the edge to hold the base.
  painter.setPen(Qt::NoPen);
  painter.setBrush(
      VerticalGradient(QRectF(tab.left(), tab.top(), tab.width(), 4),
                       {{0.0, QColor(0x5c, 0x60, 0x66)}, {1.0, QColor(0x9a, 0x9f, 0xa6)}}));
  painter.drawRoundedRect(QRectF(tab.left() + 1, tab.top() + 0.5, tab.width() - 2, 3.5), 1.5, 1.5);
  // Grip ridges for a thumb pushing it sideways.
  for (int i = 0; i < 5; ++i) {
    const qreal x = tab.center().x() + (i - 2) * 3;
    painter.setPen(QPen(QColor(0x6a, 0x6e, 0x74), 1.0));
    painter.drawLine(QPointF(x, tab.top() + 8), QPointF(x, tab.bottom() - 5));
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    painter.drawLine(QPointF(x + 1, tab.top() + 8), QPointF(x + 1, tab.bottom() - 5));
  }
  // The pocket's lower lip.
  painter.setPen(QPen(QColor(255, 255, 255, 50), 1.0));
  // The lip line sits 0.5 below the pocket's bottom edge.
  painter.drawLine(QPointF(pocket.left() + 3, pocket.bottom() + 0.5),
                   QPointF(pocket.right() - 3, pocket.bottom() + 0.5));
  painter.restore();
}

void DrawCornerScrew(QPainter& painter) {
  painter.save();
  // The screw is centred on the quick-exit rectangle.
  const QPointF centre = QRectF(kQuickExit).center();
  const qreal radius = 3.5;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x1a, 0x1b, 0x1d));
  // A dark disc one unit wider than the head shows as a ring around it.
  painter.drawEllipse(centre, radius + 1, radius + 1);
  QRadialGradient head(centre - QPointF(1.5, 1.5), radius * 1.6);
  head.setColorAt(0.0, QColor(0xcf, 0xd2, 0xd6));
  head.setColorAt(1.0, QColor(0x55, 0x59, 0x5e));
  painter.setBrush(head);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(QColor(0x26, 0x28, 0x2b), 1.2, Qt::SolidLine, Qt::RoundCap));
  // The two slots run along (5.2, −2.8) and (2.8, 5.2), whose dot product is zero, so they form a
  // tilted cross.
  painter.drawLine(centre + QPointF(-2.6, 1.4), centre + QPointF(2.6, -1.4));
  painter.drawLine(centre + QPointF(-1.4, -2.6), centre + QPointF(1.4, 2.6));
  painter.restore();
}

void DrawSpeakerGrille(QPainter& painter) {
  painter.save();
  painter.setPen(Qt::NoPen);
  // Holes in the lid right of the command keys.
  for (int row = 0; row < 15; ++row) {
    for (int column = 0; column < 3; ++column) {
      // 15 rows of 3 holes on a 6-unit pitch give 45 holes. Odd rows shift 3 to the right to
      // stagger them; row 1, column 0 lands at (611, 68).
      const QPointF hole(608 + column * 6 + (row % 2) * 3, 62 + row * 6);
      // Each hole repeats the light-under-dark pair used for the mic holes.
      painter.setBrush(QColor(255, 255, 255, 40));
      painter.drawEllipse(hole + QPointF(0, 0.6), 1.3, 1.3);
      painter.setBrush(QColor(0x16, 0x17, 0x19));
      painter.drawEllipse(hole, 1.3, 1.3);
    }
  }
  painter.restore();
}

}  // namespace mervatil
