#include "shell/artwork/paint_kit.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mervatil {
namespace {

// One pass of a running-sum box blur over premultiplied pixels, along rows or columns.
void BoxBlurPass(QImage& image, int radius, bool along_rows) {
  const int width = image.width();
  const int height = image.height();
  const int lines = along_rows ? height : width;
  const int length = along_rows ? width : height;
  const int window = 2 * radius + 1;
  std::vector<QRgb> source(static_cast<size_t>(length));
  for (int line = 0; line < lines; ++line) {
    auto pixel = [&](int i) -> QRgb& {
      const int x = along_rows ? i : line;
      const int y = along_rows ? line : i;
      return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
    };
    for (int i = 0; i < length; ++i) source[static_cast<size_t>(i)] = pixel(i);
    auto at = [&](int i) -> QRgb {
      return (i < 0 || i >= length) ? 0u : source[static_cast<size_t>(i)];
    };
    int sum[4] = {0, 0, 0, 0};
    for (int i = -radius; i <= radius; ++i) {
      const QRgb c = at(i);
      sum[0] += qAlpha(c), sum[1] += qRed(c), sum[2] += qGreen(c), sum[3] += qBlue(c);
    }
    for (int i = 0; i < length; ++i) {
      pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
      const QRgb leaving = at(i - radius);
      const QRgb entering = at(i + radius + 1);
      sum[0] += qAlpha(entering) - qAlpha(leaving);
      sum[1] += qRed(entering) - qRed(leaving);
      sum[2] += qGreen(entering) - qGreen(leaving);
      sum[3] += qBlue(entering) - qBlue(leaving);
    }
  }
}

// The painter's scale towards its device, so that off-screen work matches the target's pixels.
qreal DeviceScale(const QPainter& painter) {
  const QTransform t = painter.deviceTransform();
  return std::max<qreal>(1.0, std::sqrt(t.m11() * t.m11() + t.m12() * t.m12()));
}

// Files of vectors (SVG, PDF), which should hold no pictures of pixels.
bool PaintsVectors(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine && (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf);
}

// The soft shadow as shapes: layers of the shape, each grown a little more and faint, whose sum
// fades out over about the blur's reach.
void DrawLayeredShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blur,
                       const QColor& color) {
  constexpr int kLayers = 8;
  // Layers of this opacity, laid over one another, reach the colour's own.
  const qreal layerAlpha = 1.0 - std::pow(1.0 - color.alphaF(), 1.0 / kLayers);
  QColor layerColor = color;
  layerColor.setAlphaF(static_cast<float>(layerAlpha));
  const QPainterPath moved = shape.translated(offset);
  QPainterPathStroker stroker;
  stroker.setJoinStyle(Qt::RoundJoin);
  stroker.setCapStyle(Qt::RoundCap);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(layerColor);
  for (int layer = 0; layer < kLayers; ++layer) {
    // From 1.5 blurs around the shape to a blur's half inside it.
    const qreal grow = blur * (1.5 - 2.0 * layer / (kLayers - 1));
    stroker.setWidth(2 * std::abs(grow));
    const QPainterPath rim = stroker.createStroke(moved);
    painter.drawPath(grow >= 0 ? moved.united(rim) : moved.subtracted(rim));
  }
  painter.restore();
}

}  // namespace

QColor WithAlpha(QColor color, int alpha) {
  color.setAlpha(alpha);
  return color;
}

QPainterPath RoundedRectPath(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QLinearGradient LinearGradient(QPointF from, QPointF to,
                               std::initializer_list<QGradientStop> stops) {
  QLinearGradient gradient(from, to);
  for (const QGradientStop& stop : stops) gradient.setColorAt(stop.first, stop.second);
  return gradient;
}

QLinearGradient VerticalGradient(const QRectF& rect, std::initializer_list<QGradientStop> stops) {
  return LinearGradient(rect.topLeft(), rect.bottomLeft(), stops);
}

void DrawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blur,
                    const QColor& color) {
  if (PaintsVectors(painter)) {
    DrawLayeredShadow(painter, shape, offset, blur, color);
    return;
  }
  const qreal scale = DeviceScale(painter);
  const QRectF area =
      shape.boundingRect().translated(offset).adjusted(-2 * blur, -2 * blur, 2 * blur, 2 * blur);
  QImage image((area.size() * scale).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter shadow(&image);
    shadow.setRenderHint(QPainter::Antialiasing);
    shadow.scale(scale, scale);
    shadow.translate(-area.topLeft() + offset);
    shadow.fillPath(shape, color);
  }
  // Three box passes come close to a Gaussian of the same reach.
  const int radius = std::max(1, static_cast<int>(std::lround(blur * scale / 2)));
  for (int pass = 0; pass < 3; ++pass) {
    BoxBlurPass(image, radius, true);
    BoxBlurPass(image, radius, false);
  }
  painter.drawImage(QRectF(area.topLeft(), QSizeF(image.size()) / scale), image);
}

void DrawInnerShadow(QPainter& painter, const QPainterPath& recess, qreal depth,
                     const QColor& color) {
  // The shadow of everything around the recess, seen through the recess.
  const QRectF bounds = recess.boundingRect();
  QPainterPath surround;
  surround.addRect(bounds.adjusted(-4 * depth, -4 * depth, 4 * depth, 4 * depth));
  surround = surround.subtracted(recess);
  painter.save();
  painter.setClipPath(recess, Qt::IntersectClip);
  DrawSoftShadow(painter, surround, QPointF(0, depth * 0.6), depth, color);
  painter.restore();
}

void DrawKeyCap(QPainter& painter, const QRectF& rect, qreal radius, const KeyCapColours& colours) {
  const QPainterPath cap = RoundedRectPath(rect, radius);
  DrawSoftShadow(painter, cap, QPointF(0, 1.2), 1.6, QColor(0, 0, 0, 170));

  painter.save();
  // Seen from above, the key's sides show as a darker skirt around its face, widest below.
  painter.setPen(QPen(colours.edge, 0.8));
  painter.setBrush(
      VerticalGradient(rect, {{0.0, colours.bottom}, {1.0, colours.bottom.darker(170)}}));
  painter.drawPath(cap);

  const qreal side = std::min<qreal>(1.2, rect.width() * 0.05);
  const qreal below = std::min<qreal>(2.2, rect.height() * 0.18);
  const QRectF face = rect.adjusted(side, side * 0.4, -side, -below);
  const QPainterPath face_path = RoundedRectPath(face, std::max<qreal>(0.5, radius - side));
  painter.setPen(Qt::NoPen);
  painter.setBrush(VerticalGradient(face, {{0.0, colours.top}, {1.0, colours.bottom}}));
  painter.drawPath(face_path);

  // Light from above grazes the face's upper part.
  const qreal sheen = std::min<qreal>(4.0, face.height() * 0.45);
  painter.setBrush(LinearGradient(
      face.topLeft(), face.topLeft() + QPointF(0, sheen),
      {{0.0, QColor(255, 255, 255, colours.highlight_alpha)}, {1.0, QColor(255, 255, 255, 0)}}));
  painter.drawPath(face_path);
  painter.restore();
}

}  // namespace mervatil
