#pragma once

#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace mervatil {

// The pixel ratio the pictures are painted at: the highest of the screens, so that no picture is
// ever enlarged from fewer pixels (1 without an application).
qreal PictureRatio();

// A transparent pixmap of `size` (in device-independent pixels) painted by `paint` (antialiased)
// at PictureRatio() the first time `key` is asked for, then kept in QPixmapCache.
QPixmap CachedPixmap(const QString& key, QSize size, const std::function<void(QPainter&)>& paint);

// The same painting on a QImage, scaled by `scale`; no cache.
QImage PaintedImage(QSize size, qreal scale, const std::function<void(QPainter&)>& paint);

}  // namespace mervatil
