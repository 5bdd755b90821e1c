#pragma once

#include <QColor>
#include <QGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <initializer_list>

namespace mervatil {

// Small painting techniques the pictures share.

QColor WithAlpha(QColor color, int alpha);

QPainterPath RoundedRectPath(const QRectF& rect, qreal radius);

// A linear gradient from `from` to `to` with colour stops at 0..1.
QLinearGradient LinearGradient(QPointF from, QPointF to,
                               std::initializer_list<QGradientStop> stops);

// Top-to-bottom gradient over `rect`.
QLinearGradient VerticalGradient(const QRectF& rect, std::initializer_list<QGradientStop> stops);

// A blurred copy of `shape`, moved by `offset`; paint it before the shape itself. The blur
// happens at the painter's device resolution, so scaled drawings keep soft edges; into a file of
// vectors (SVG, PDF) it goes as faint layered shapes.
void DrawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blur,
                    const QColor& color);

// A shadow falling inwards from the top edge of a recess, clipped to the recess.
void DrawInnerShadow(QPainter& painter, const QPainterPath& recess, qreal depth,
                     const QColor& color);

// Colours of a raised key cap: its face runs from `top` to `bottom`, `edge` outlines it.
struct KeyCapColours {
  QColor top;
  QColor bottom;
  QColor edge;
  int highlight_alpha = 90;
};

// A raised key seen from above: a soft shadow, a darker skirt showing its sides, and a face lit
// from above.
void DrawKeyCap(QPainter& painter, const QRectF& rect, qreal radius, const KeyCapColours& colours);

}  // namespace mervatil
