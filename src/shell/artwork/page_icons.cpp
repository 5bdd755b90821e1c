/*
 * Paints the page icons in fixed coordinates and caches them as pixmaps, one per kind. It also
 * builds the application icon from the SMS icon's drawing. PageIcon hands CachedPixmap a key and a
 * painter lambda; that lambda calls PaintPageIcon, which picks the per-kind function. The
 * application icon path runs ApplicationIcon, then ApplicationIconImage for each size, then
 * PaintApplicationIcon. That last step scales the painter from kPageIconSize to the requested size
 * before painting the same SMS scene. The per-kind functions change pen and brush freely, relying
 * on PaintPageIcon's save and restore.
 */
#include "shell/artwork/artwork.h"
#include "shell/artwork/artwork_painting.h"
#include "shell/artwork/cached_pixmap.h"
#include "shell/artwork/motifs.h"
#include "shell/artwork/paint_kit.h"

#include <QRadialGradient>

namespace mervatil {
namespace {

// The shadow goes down before the envelope, and the bubble is drawn last so it overlaps the
// envelope's upper right.
void PaintSmsIcon(QPainter& painter) {
  const QRectF envelope(2, 13, 22, 15);
  DrawSoftShadow(painter, RoundedRectPath(envelope, 1.5), QPointF(1, 1.2), 1.2,
                 QColor(0, 0, 0, 90));
  DrawClosedEnvelope(painter, envelope, YellowEnvelope(), 1.1);
  DrawSpeechBubble(painter, QRectF(13, 2.5, 17.5, 15), QColor(0x8f, 0xd3, 0xff),
                   QColor(0x1f, 0x7a, 0xd6));
}

void PaintCalcIcon(QPainter& painter) {
  const QRectF body(6.5, 2.5, 19, 27);
  const QPainterPath case_path = RoundedRectPath(body, 3);
  DrawSoftShadow(painter, case_path, QPointF(1, 1.2), 1.2, QColor(0, 0, 0, 90));
  painter.setPen(QPen(QColor(0x23, 0x2f, 0x45), 1.0));
  painter.setBrush(
      LinearGradient(body.topLeft(), body.bottomRight(),
                     {{0.0, QColor(0x7d, 0x93, 0xb8)}, {1.0, QColor(0x3b, 0x4d, 0x6e)}}));
  painter.drawPath(case_path);

  const QRectF display(9, 5, 14, 6);
  painter.setPen(QPen(QColor(0x1c, 0x2a, 0x18), 0.8));
  painter.setBrush(VerticalGradient(
      display, {{0.0, QColor(0xd4, 0xf0, 0xb0)}, {1.0, QColor(0x9c, 0xc8, 0x74)}}));
  painter.drawRoundedRect(display, 1, 1);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x2a, 0x3a, 0x20));
  // Three small dark bars are drawn on the display.
  painter.drawRect(QRectF(15.5, 7, 1.2, 2.5));
  painter.drawRect(QRectF(18, 7, 1.2, 2.5));
  painter.drawRect(QRectF(20.5, 7, 1.2, 2.5));

  // Buttons: three columns of digits, the last one orange for "=".
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Buttons are 4 wide on a 5 pitch and 3 tall on a 3.9 pitch. The bottom row therefore ends
      // at 13.5 + 11.7 + 3 = 28.2, inside the case's bottom at 29.5.
      const QRectF button(9 + column * 5, 13.5 + row * 3.9, 4, 3);
      // Only the bottom-right button is orange. The rest of the third column takes the pale
      // operation colour, and the other columns the digit colour.
      const bool equals = row == 3 && column == 2;
      const bool operation = column == 2;
      QColor face = equals ? QColor(0xff, 0x8c, 0x1a)
                           : (operation ? QColor(0xcf, 0xd8, 0xe8) : QColor(0xf6, 0xf7, 0xf9));
      painter.setPen(QPen(QColor(0x1e, 0x27, 0x38), 0.6));
      painter.setBrush(face);
      painter.drawRoundedRect(button, 0.8, 0.8);
    }
  }
}

void PaintAboutIcon(QPainter& painter) {
  const QPointF centre(16, 16);
  QPainterPath disc;
  disc.addEllipse(centre, 13.5, 13.5);
  DrawSoftShadow(painter, disc, QPointF(0.8, 1.2), 1.2, QColor(0, 0, 0, 100));
  // The gradient's centre lies up and left of the disc's centre, so the disc looks lit from the
  // upper left.
  QRadialGradient shade(QPointF(11, 9), 20);
  shade.setColorAt(0.0, QColor(0x8c, 0xc4, 0xff));
  shade.setColorAt(1.0, QColor(0x10, 0x4f, 0xb8));
  painter.setBrush(shade);
  painter.setPen(QPen(QColor(0x0a, 0x33, 0x7a), 1.0));
  painter.drawPath(disc);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
  // A translucent white ring just inside the edge gives the disc a rim.
  painter.drawEllipse(centre, 12, 12);

  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(16, 9.5), 2.3, 2.3);
  // The stem's outline has a small notch at its upper left and a wider foot at the bottom, drawn
  // white under the dot above.
  QPainterPath stem;
  stem.moveTo(13, 13.5);
  stem.lineTo(18, 13.5);
  stem.lineTo(18, 22.5);
  stem.lineTo(19.5, 22.5);
  stem.lineTo(19.5, 24.5);
  stem.lineTo(12.5, 24.5);
  stem.lineTo(12.5, 22.5);
  stem.lineTo(14, 22.5);
  stem.lineTo(14, 15.5);
  stem.lineTo(13, 15.5);
  stem.closeSubpath();
  painter.drawPath(stem);
}

// Head and shoulders whose shoulders' bottom sits on `base`.
QPainterPath PersonPath(QPointF head, qreal head_radius, qreal base) {
  QPainterPath person;
  person.addEllipse(head, head_radius, head_radius);
  // The shoulders' top sits 1.15 head radii below the head's centre, leaving a small gap under the
  // head.
  const qreal shoulder_top = head.y() + head_radius * 1.15;
  const qreal half_width = head_radius * 1.9;
  QPainterPath shoulders;
  shoulders.moveTo(head.x() - half_width, base);
  // Each cubic curve rises from the base at one side to the shoulder top at the middle. The
  // control points hold it level at shoulder height, which rounds the shoulders.
  shoulders.cubicTo(head.x() - half_width, shoulder_top, head.x() - half_width * 0.5, shoulder_top,
                    head.x(), shoulder_top);
  shoulders.cubicTo(head.x() + half_width * 0.5, shoulder_top, head.x() + half_width, shoulder_top,
                    head.x() + half_width, base);
  shoulders.closeSubpath();
  // The union makes head and shoulders a single path, so the shadow, gradient bounds and outline
  // treat them as one shape.
  return person.united(shoulders);
}

// The gradient runs diagonally across the path's bounding box, and the outline takes a darker
// shade of the dark colour.
void DrawPerson(QPainter& painter, const QPainterPath& person, const QColor& light,
                const QColor& dark) {
  DrawSoftShadow(painter, person, QPointF(0.8, 1), 1.2, QColor(0, 0, 0, 90));
  const QRectF bounds = person.boundingRect();
  painter.setBrush(
      LinearGradient(bounds.topLeft(), bounds.bottomRight(), {{0.0, light}, {1.0, dark}}));
  painter.setPen(QPen(dark.darker(160), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(person);
}

void PaintPeopleIcon(QPainter& painter) {
  // The smaller, higher person on the right is drawn first, so the larger front person overlaps
  // it.
  DrawPerson(painter, PersonPath(QPointF(20.5, 8.5), 4.8, 24), QColor(0x9b, 0xe0, 0x7a),
             QColor(0x2f, 0x8a, 0x2a));
  DrawPerson(painter, PersonPath(QPointF(12, 13), 5.3, 30.5), QColor(0x8c, 0xc4, 0xff),
             QColor(0x1a, 0x5c, 0xc4));
}

// The folder is drawn first and the gear over its lower right. The gear's shadow uses a plain
// circle of radius 9, just inside the gear's radius of 9.5.
void PaintSetupIcon(QPainter& painter) {
  const QRectF folder(1.5, 4, 24, 20);
  DrawSoftShadow(painter, RoundedRectPath(folder, 2), QPointF(1, 1.2), 1.2, QColor(0, 0, 0, 80));
  DrawFolder(painter, folder, QColor(0xff, 0xdc, 0x6a), QColor(0xe8, 0xa8, 0x1c),
             QColor(0x8c, 0x62, 0x08));
  QPainterPath gear_shadow;
  gear_shadow.addEllipse(QPointF(21.5, 21.5), 9, 9);
  DrawSoftShadow(painter, gear_shadow, QPointF(0.8, 1), 1.2, QColor(0, 0, 0, 110));
  DrawGear(painter, QPointF(21.5, 21.5), 9.5, 9, QColor(0xf2, 0xf4, 0xf7),
           QColor(0x6d, 0x75, 0x80));
}

// The key carries the kind's integer value, so each distinct enum value gets its own cache entry.
QString CacheKey(PageIconKind kind) {
  return QStringLiteral("mervatil/page-icon/%1").arg(static_cast<int>(kind));
}

}  // namespace

// Save and restore here let the per-kind functions leave pen and brush changed. A kind not listed
// paints nothing.
void PaintPageIcon(QPainter& painter, PageIconKind kind) {
  painter.save();
  switch (kind) {
    case PageIconKind::Sms:
      PaintSmsIcon(painter);
      break;
    case PageIconKind::Calc:
      PaintCalcIcon(painter);
      break;
    case PageIconKind::About:
      PaintAboutIcon(painter);
      break;
    case PageIconKind::People:
      PaintPeopleIcon(painter);
      break;
    case PageIconKind::Setup:
      PaintSetupIcon(painter);
      break;
  }
  painter.restore();
}

QPixmap PageIcon(PageIconKind kind) {
  return CachedPixmap(CacheKey(kind), kPageIconSize,
                      [kind](QPainter& painter) { PaintPageIcon(painter, kind); });
}

void PaintApplicationIcon(QPainter& painter, int size) {
  painter.save();
  // The scale maps the icon's fixed coordinates onto a size-by-size square, so the vectors are
  // drawn at the target resolution.
  painter.scale(static_cast<qreal>(size) / kPageIconSize.width(),
                static_cast<qreal>(size) / kPageIconSize.height());
  PaintPageIcon(painter, PageIconKind::Sms);
  painter.restore();
}

QImage ApplicationIconImage(int size) {
  // Each size gets its own square image, painted directly rather than scaled from a cached pixmap.
  return PaintedImage(QSize(size, size), 1.0,
                      [size](QPainter& painter) { PaintApplicationIcon(painter, size); });
}

QIcon ApplicationIcon() {
  QIcon icon;
  // Painted afresh at each size rather than stretched, so the larger ones keep sharp edges.
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(size)));
  return icon;
}

}  // namespace mervatil
