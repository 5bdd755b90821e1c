#pragma once

#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace mervatil {

// A transparent pixmap of `size` painted by `paint` (antialiased) the first time `key` is asked
// for, then kept in QPixmapCache.
QPixmap CachedPixmap(const QString& key, QSize size, const std::function<void(QPainter&)>& paint);

// The same painting on a QImage, scaled by `scale`; no cache.
QImage PaintedImage(QSize size, qreal scale, const std::function<void(QPainter&)>& paint);

}  // namespace mervatil
