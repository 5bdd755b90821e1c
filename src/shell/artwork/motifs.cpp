/*
 * Draws small shared pictures: envelopes, a speech bubble, a folder, a closed communicator and a
 * gear. Each is sized from the rectangle, centre or radius it is given, so one drawing serves any
 * scale. Every public function here saves the painter on entry and restores it on exit, so callers
 * keep their pen, brush and transform. The two helpers in the anonymous namespace save nothing;
 * they rely on DrawClosedCommunicator's save around them. Colours arrive as arguments or as one of
 * three EnvelopeColours presets. Gradients, rounded paths and shadows come from the paint kit.
 */
#include "shell/artwork/motifs.h"

#include "shell/artwork/paint_kit.h"

#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mervatil {

// The four colours fill EnvelopeColours in declaration order: paper top, paper bottom, edge, then
// fold. The two presets below use the same order.
EnvelopeColours YellowEnvelope() {
  return {QColor(0xff, 0xe8, 0x7a), QColor(0xf2, 0xc2, 0x2e), QColor(0x9a, 0x74, 0x0c),
          QColor(0xc3, 0x95, 0x18)};
}

EnvelopeColours BlueEnvelope() {
  return {QColor(0x9c, 0xc8, 0xff), QColor(0x3f, 0x86, 0xe0), QColor(0x1d, 0x4d, 0x8f),
          QColor(0x2a, 0x63, 0xb3)};
}

EnvelopeColours WhiteEnvelope() {
  return {QColor(0xff, 0xff, 0xff), QColor(0xe2, 0xe4, 0xe8), QColor(0x7a, 0x7f, 0x88),
          QColor(0xa6, 0xab, 0xb3)};
}

void DrawClosedEnvelope(QPainter& painter, const QRectF& rect, const EnvelopeColours& colours,
                        qreal line_width) {
  painter.save();
  // The corner radius follows the height but never drops below 0.8, so tiny envelopes stay
  // rounded. For a 15-high envelope, 15 × 0.06 gives 0.9.
  const qreal radius = std::max<qreal>(0.8, rect.height() * 0.06);
  painter.setPen(Qt::NoPen);
  // The paper is filled with no pen. Its outline is stroked again at the very end, so the folds
  // and flap drawn in between cannot cover the edge.
  painter.setBrush(VerticalGradient(rect, {{0.0, colours.paper_top}, {1.0, colours.paper_bottom}}));
  painter.drawRoundedRect(rect, radius, radius);

  // The side folds meet a little below the flap's tip.
  const QPointF tip(rect.center().x(), rect.top() + rect.height() * 0.58);
  painter.setPen(QPen(colours.fold, line_width * 0.8, Qt::SolidLine, Qt::RoundCap));
  // Each side fold runs from a bottom corner, inset one line width so its round cap stays inside
  // the outline. It ends 12% of the width beside the tip and 6% of the height below it.
  painter.drawLine(rect.bottomLeft() + QPointF(line_width, -line_width),
                   QPointF(tip.x() - rect.width() * 0.12, tip.y() + rect.height() * 0.06));
  painter.drawLine(rect.bottomRight() + QPointF(-line_width, -line_width),
                   QPointF(tip.x() + rect.width() * 0.12, tip.y() + rect.height() * 0.06));

  // The flap, a shade lighter, with its own edge.
  QPolygonF flap;
  // The flap's top corners are inset by half a line width, so its stroke lands on the paper rather
  // than past the rounded outline.
  flap << rect.topLeft() + QPointF(line_width * 0.5, line_width * 0.5) << tip
       << rect.topRight() + QPointF(-line_width * 0.5, line_width * 0.5);
  // Alpha 200 lets part of the paper's gradient show through the flap.
  painter.setBrush(WithAlpha(colours.paper_top, 200));
  painter.setPen(QPen(colours.fold, line_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolygon(flap);

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colours.edge, line_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawRoundedRect(rect, radius, radius);
  painter.restore();
}

void DrawSpeechBubble(QPainter& painter, const QRectF& rect, const QColor& light,
                      const QColor& dark) {
  painter.save();
  // The lowest 30% of the rectangle is kept for the tail and the rounded body takes the rest. For
  // a rectangle 15 high, the tail gets 4.5 and the body 10.5.
  const qreal tail = rect.height() * 0.3;
  const QRectF body = rect.adjusted(0, 0, 0, -tail);
  QPainterPath bubble;
  // A corner radius of 0.4 of the body's height makes the ends nearly semicircular.
  bubble.addRoundedRect(body, body.height() * 0.4, body.height() * 0.4);
  QPainterPath pointer;
  // The tail's base starts 1 unit above the body's bottom, so the triangle overlaps the body and
  // the union below leaves no sliver between them.
  pointer.moveTo(body.left() + body.width() * 0.22, body.bottom() - 1);
  pointer.lineTo(body.left() + body.width() * 0.08, rect.bottom());
  pointer.lineTo(body.left() + body.width() * 0.45, body.bottom() - 1);
  pointer.closeSubpath();
  // Uniting body and tail into one path means the stroke goes round both as a single outline, with
  // no line across the join.
  bubble = bubble.united(pointer);

  // The gradient spans the whole rectangle, tail included, so the tail takes the darkest colour.
  painter.setBrush(VerticalGradient(rect, {{0.0, light}, {1.0, dark}}));
  painter.setPen(QPen(dark.darker(150), std::max<qreal>(0.8, rect.height() * 0.06)));
  painter.drawPath(bubble);

  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  const qreal dot = body.height() * 0.11;
  // There are three dots, at −24%, 0 and +24% of the body's width from its centre, each with a
  // radius of 11% of the body's height.
  for (int i = -1; i <= 1; ++i) {
    painter.drawEllipse(body.center() + QPointF(i * body.width() * 0.24, 0), dot, dot);
  }
  painter.restore();
}

void DrawFolder(QPainter& painter, const QRectF& rect, const QColor& front_top,
                const QColor& front_bottom, const QColor& edge) {
  painter.save();
  // The stroke width follows the height, floored at 0.8 like the other motifs.
  const qreal line = std::max<qreal>(0.8, rect.height() * 0.04);
  const qreal tab_height = rect.height() * 0.16;
  const qreal radius = rect.height() * 0.08;

  // The back with its tab.
  QPainterPath back;
  // The back's outline runs up the left edge and round the top-left corner, then along the tab. It
  // slopes down between 36% and 44% of the width to the tab's foot and carries on to the rounded
  // right corner.
  back.moveTo(rect.left(), rect.top() + tab_height + radius);
  back.lineTo(rect.left(), rect.top() + radius);
  back.quadTo(rect.topLeft(), rect.topLeft() + QPointF(radius, 0));
  back.lineTo(rect.left() + rect.width() * 0.36, rect.top());
  back.lineTo(rect.left() + rect.width() * 0.44, rect.top() + tab_height);
  back.lineTo(rect.right() - radius, rect.top() + tab_height);
  back.quadTo(QPointF(rect.right(), rect.top() + tab_height),
              QPointF(rect.right(), rect.top() + tab_height + radius));
  back.lineTo(rect.right(), rect.bottom() - radius);
  // The back stops one radius short of the bottom. The front, drawn later, reaches the full bottom
  // and covers it.
  back.lineTo(rect.left(), rect.bottom() - radius);
  back.closeSubpath();
  // darker(115) divides the brightness by 1.15, so the back reads as the front's colour in shadow.
  painter.setBrush(front_bottom.darker(115));
  painter.setPen(QPen(edge, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(back);

  // A sheet of paper peeking out.
  const QRectF sheet(rect.left() + rect.width() * 0.1, rect.top() + tab_height * 1.5,
                     rect.width() * 0.8, rect.height() * 0.4);
  // The sheet is drawn after the back and before the front, so the front hides its lower part.
  // With a height of 20, the sheet spans y 4.8 to 12.8 and the front starts at 6.8, so only a
  // 2-unit strip shows.
  painter.setBrush(QColor(0xfa, 0xfa, 0xf6));
  painter.setPen(QPen(QColor(0xb0, 0xb0, 0xa8), line * 0.7));
  painter.drawRect(sheet);

  const QRectF front(rect.left(), rect.top() + rect.height() * 0.34, rect.width(),
                     rect.height() * 0.66);
  painter.setBrush(VerticalGradient(front, {{0.0, front_top}, {1.0, front_bottom}}));
  painter.setPen(QPen(edge, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawRoundedRect(front, radius, radius);
  // A faint white line, inset one radius at each side and 1.5 line widths down, lights the front's
  // top edge.
  painter.setPen(QPen(QColor(255, 255, 255, 110), line));
  painter.drawLine(front.topLeft() + QPointF(radius, line * 1.5),
                   front.topRight() + QPointF(-radius, line * 1.5));
  painter.restore();
}

namespace {

// This helper sets pen and brush without saving them, so it is only called inside
// DrawClosedCommunicator's save and restore.
void DrawCommunicatorDisplay(QPainter& painter, const QRectF& display) {
  painter.setPen(QPen(QColor(0x10, 0x11, 0x13), display.height() * 0.05));
  painter.setBrush(VerticalGradient(
      display, {{0.0, QColor(0xc9, 0xdc, 0xa8)}, {1.0, QColor(0x9d, 0xb8, 0x7c)}}));
  painter.drawRoundedRect(display, display.height() * 0.08, display.height() * 0.08);
  // The signal bars and a message waiting, in the display's dark ink.
  const QColor ink(0x2b, 0x36, 0x22, 210);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  // All the display's marks are sized in twelfths of its width.
  const qreal unit = display.width() / 12;
  for (int i = 0; i < 4; ++i) {
    // There are four bars stacked upward from the bottom, each 1.1 units higher than the last and
    // 0.25 units wider: 0.5, 0.75, 1.0 and 1.25 units.
    painter.drawRect(QRectF(display.left() + unit * 0.8, display.bottom() - unit * (1.3 + i * 1.1),
                            unit * (0.5 + i * 0.25), unit * 0.6));
  }
  // The envelope is 5 by 3.4 units. Its left edge sits 2.2 units left of centre, which shifts it
  // 0.3 units to the right of the display's middle.
  const QRectF envelope(display.center().x() - unit * 2.2, display.center().y() - unit * 1.5,
                        unit * 5, unit * 3.4);
  const QColor clear(0, 0, 0, 0);
  // Transparent paper colours, with ink for both edge and fold, turn the envelope into a line
  // drawing in the display's ink. The line width is floored at 0.6.
  DrawClosedEnvelope(painter, envelope, {clear, clear, ink, ink},
                     std::max<qreal>(0.6, unit * 0.45));
}

// Lays out a 3 × 4 grid whose gaps are 7% of the pad's width in both directions; keys share what
// remains evenly. A pad 68 wide gives a gap of 4.76 and keys (68 − 9.52) / 3 ≈ 19.49 wide.
void DrawKeypad(QPainter& painter, const QRectF& pad) {
  const int columns = 3;
  const int rows = 4;
  const qreal gap = pad.width() * 0.07;
  const qreal width = (pad.width() - gap * (columns - 1)) / columns;
  const qreal height = (pad.height() - gap * (rows - 1)) / rows;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const QRectF key(pad.left() + column * (width + gap), pad.top() + row * (height + gap), width,
                       height);
      painter.setPen(QPen(QColor(0x2a, 0x2c, 0x30), std::max<qreal>(0.5, height * 0.08)));
      painter.setBrush(VerticalGradient(
          key, {{0.0, QColor(0xe6, 0xe8, 0xeb)}, {1.0, QColor(0xa3, 0xa8, 0xae)}}));
      painter.drawRoundedRect(key, height * 0.35, height * 0.35);
    }
  }
}

}  // namespace

// Paints in order: shadow, body, earpiece slot, display, call and end keys, keypad, then the edge
// highlight. Each later piece sits on top of the earlier ones, and every size is a fraction of the
// rectangle's width or height.
void DrawClosedCommunicator(QPainter& painter, const QRectF& rect) {
  painter.save();
  const qreal w = rect.width();
  const qreal h = rect.height();
  const QPainterPath body = RoundedRectPath(rect, w * 0.18);
  // The shadow's offset and blur are fractions of the width, so the shadow scales with the
  // drawing.
  DrawSoftShadow(painter, body, QPointF(w * 0.06, w * 0.08), w * 0.1, QColor(0, 0, 0, 110));
  painter.setPen(QPen(QColor(0x18, 0x19, 0x1b), std::max<qreal>(0.8, w * 0.025)));
  // The gradient runs across the width and peaks at 30%, lighting the body from its left side.
  painter.setBrush(LinearGradient(rect.topLeft(), rect.topRight(),
                                  {{0.0, QColor(0x4a, 0x4e, 0x54)},
                                   {0.3, QColor(0x78, 0x7d, 0x84)},
                                   {1.0, QColor(0x3a, 0x3d, 0x42)}}));
  painter.drawPath(body);

  // Earpiece slot.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x1a, 0x1b, 0x1e));
  painter.drawRoundedRect(
      QRectF(rect.center().x() - w * 0.16, rect.top() + h * 0.045, w * 0.32, h * 0.022), h * 0.011,
      h * 0.011);

  DrawCommunicatorDisplay(painter,
                          QRectF(rect.left() + w * 0.16, rect.top() + h * 0.1, w * 0.68, h * 0.25));

  // Call and end keys either side of a round navigation key.
  const qreal row_y = rect.top() + h * 0.4;
  const qreal key_h = h * 0.055;
  painter.setBrush(QColor(0x3c, 0xa5, 0x4a));
  // The call key spans 14% to 34% of the width from the left, and the end key mirrors it from the
  // right. A pill radius of half the key's height gives both round ends.
  painter.drawRoundedRect(QRectF(rect.left() + w * 0.14, row_y, w * 0.2, key_h), key_h * 0.5,
                          key_h * 0.5);
  painter.setBrush(QColor(0xd2, 0x3a, 0x32));
  painter.drawRoundedRect(QRectF(rect.right() - w * 0.34, row_y, w * 0.2, key_h), key_h * 0.5,
                          key_h * 0.5);
  painter.setBrush(QColor(0xb8, 0xbd, 0xc3));
  // The pen is still NoPen from the earpiece slot, so the navigation key is an unstroked disc
  // centred on the key row.
  painter.drawEllipse(QPointF(rect.center().x(), row_y + key_h * 0.5), w * 0.09, w * 0.09);

  DrawKeypad(painter, QRectF(rect.left() + w * 0.16, rect.top() + h * 0.5, w * 0.68, h * 0.38));

  // Light along the left edge.
  painter.setBrush(Qt::NoBrush);
  // The pen width is floored at 0.6 so the highlight stays visible on small drawings.
  painter.setPen(QPen(QColor(255, 255, 255, 70), std::max<qreal>(0.6, w * 0.02)));
  painter.drawLine(QPointF(rect.left() + w * 0.05, rect.top() + h * 0.12),
                   QPointF(rect.left() + w * 0.05, rect.bottom() - h * 0.12));
  painter.restore();
}

void DrawGear(QPainter& painter, QPointF centre, qreal radius, int teeth, const QColor& light,
              const QColor& dark) {
  painter.save();
  QPolygonF outline;
  const qreal inner = radius * 0.76;
  // step is the angle given to one tooth. With zero or fewer teeth, the loop below never runs and
  // the outline stays empty.
  const qreal step = 2 * std::numbers::pi / teeth;
  for (int i = 0; i < teeth; ++i) {
    const qreal a = i * step;
    // Each tooth narrows towards its tip.
    const qreal angles[] = {a - step * 0.5, a - step * 0.26, a - step * 0.16, a + step * 0.16,
                            a + step * 0.26};
    // Each tooth adds five points: mid-gap on the inner circle, the root at −0.26 step, then up to
    // the tip between ±0.16 step and back down at +0.26. The next tooth's first point finishes the
    // gap. With 9 teeth, the step is 40°, so a tooth is 20.8° wide at its root and 12.8° at its
    // tip.
    const qreal radii[] = {inner, inner, radius, radius, inner};
    for (int k = 0; k < 5; ++k) {
      outline << centre + QPointF(std::cos(angles[k]) * radii[k], std::sin(angles[k]) * radii[k]);
    }
  }
  QPainterPath gear;
  gear.addPolygon(outline);
  gear.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(centre, radius * 0.3, radius * 0.3);
  // Subtracting the hole, 30% of the radius, leaves a ring the background shows through.
  gear = gear.subtracted(hole);

  // The gradient's centre sits 0.4 radius up and left of the gear, and its reach of 1.6 radii
  // covers the whole wheel, so light falls from the upper left.
  QRadialGradient shade(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
  shade.setColorAt(0.0, light);
  shade.setColorAt(1.0, dark);
  painter.setBrush(shade);
  painter.setPen(QPen(dark.darker(160), std::max<qreal>(0.7, radius * 0.08), Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(gear);
  painter.restore();
}

}  // namespace mervatil
