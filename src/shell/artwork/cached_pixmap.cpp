/*
 * Paints pictures onto transparent images and turns them into pixmaps. The cache key carries the
 * device pixel ratio, so a change of ratio paints afresh instead of reusing a pixmap made for
 * another.
 */
#include "shell/artwork/cached_pixmap.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmapCache>

namespace mervatil {

QImage PaintedImage(QSize size, qreal scale, const std::function<void(QPainter&)>& paint) {
  // QSize times qreal rounds each side; 169 × 125 at 1.5 gives 254 × 188.
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(scale, scale);
  paint(painter);
  return image;
}

qreal PictureRatio() {
  return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap CachedPixmap(const QString& key, QSize size, const std::function<void(QPainter&)>& paint) {
  const qreal ratio = PictureRatio();
  const QString ratioKey = key + QStringLiteral("@") + QString::number(ratio);
  QPixmap pixmap;
  if (QPixmapCache::find(ratioKey, &pixmap)) return pixmap;
  pixmap = QPixmap::fromImage(PaintedImage(size, ratio, paint));
  // With the ratio set, the pixmap lays out at its size in device-independent pixels.
  pixmap.setDevicePixelRatio(ratio);
  QPixmapCache::insert(ratioKey, pixmap);
  return pixmap;
}

}  // namespace mervatil
