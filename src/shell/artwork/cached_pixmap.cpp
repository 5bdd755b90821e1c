#include "shell/artwork/cached_pixmap.h"

#include <QImage>
#include <QPixmapCache>

namespace mervatil {

QImage PaintedImage(QSize size, qreal scale, const std::function<void(QPainter&)>& paint) {
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(scale, scale);
  paint(painter);
  return image;
}

QPixmap CachedPixmap(const QString& key, QSize size, const std::function<void(QPainter&)>& paint) {
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = QPixmap::fromImage(PaintedImage(size, 1.0, paint));
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace mervatil
