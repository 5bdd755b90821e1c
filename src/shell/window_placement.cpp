/*
 * Converts between Qt's logical window coordinates and the platform screens' device pixels so a
 * saved frame placement survives Qt's scaling. FramePlacement reads the frame as a placement,
 * PlaceFrame pulls a placement onto the available areas with PullIntoView and moves the frame
 * there, and KeepFrameReachable joins both, moving only when the pull changed the top left.
 */
#include "shell/window_placement.h"

#include <qpa/qplatformscreen.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "settings/window_fit.h"

namespace mervatil {
namespace {

// Qt keeps a screen's origin and scales what lies beyond it.
QPoint ToDevice(const QScreen& screen, QPoint point) {
  const QPoint origin = screen.geometry().topLeft();
  const QPoint deviceOrigin = screen.handle()->geometry().topLeft();
  // Example with origin (1920,0) and ratio 2: logical (2020,50) lies (100,50) past the origin, so
  // it maps to (1920,0) + (200,100) = (2120,100).
  return deviceOrigin + (point - origin) * screen.devicePixelRatio();
}

QPoint FromDevice(const QScreen& screen, QPoint point) {
  const QPoint origin = screen.geometry().topLeft();
  const QPoint deviceOrigin = screen.handle()->geometry().topLeft();
  // The inverse of ToDevice; dividing a QPoint by the ratio rounds each coordinate to the nearest
  // integer.
  return origin + (point - deviceOrigin) / screen.devicePixelRatio();
}

// The screen that holds a point given in device pixels, else the primary one.
const QScreen* ScreenAtDevicePoint(QPoint point) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->handle()->geometry().contains(point)) return screen;
  }
  return QGuiApplication::primaryScreen();
}

std::vector<ScreenArea> AvailableAreas() {
  std::vector<ScreenArea> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->handle()->availableGeometry();
    areas.push_back({area.left(), area.top(), area.width(), area.height()});
  }
  return areas;
}

}  // namespace

ScreenMetrics RealScreenMetrics(const QScreen& screen) {
  const QPlatformScreen& device = *screen.handle();
  const QDpi dpi = device.logicalDpi();
  return {device.geometry().width(), device.geometry().height(),
          qRound((dpi.first + dpi.second) / 2)};
}

WindowPlacement FramePlacement(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QScreen& screen = *window.screen();
  const QPoint topLeft = ToDevice(screen, frame.topLeft());
  WindowPlacement placement;
  placement.flags = 0;
  // Minimized is tested first, so a minimized window that was maximized records 2.
  placement.showCmd = window.isMinimized() ? 2 : window.isMaximized() ? 3 : 1;
  placement.left = topLeft.x();
  placement.top = topLeft.y();
  // Right and bottom are the device top left plus the scaled size, so they lie one past the
  // frame's last pixel.
  placement.right = topLeft.x() + qRound(frame.width() * screen.devicePixelRatio());
  placement.bottom = topLeft.y() + qRound(frame.height() * screen.devicePixelRatio());
  return placement;
}

void PlaceFrame(QWidget& window, const WindowPlacement& placement) {
  const WindowPlacement pulled = PullIntoView(placement, AvailableAreas());
  const QPoint device(pulled.left, pulled.top);
  // The screen is picked by the device point, because logical positions beyond scaled screens'
  // origins need not match the device layout.
  const QPoint position = FromDevice(*ScreenAtDevicePoint(device), device);
  window.move(position);
  // Once the native window exists, move() places the client area; the frame goes there only
  // through the window handle.
  if (QWindow* handle = window.windowHandle()) handle->setFramePosition(position);
}

void KeepFrameReachable(QWidget& window) {
  const WindowPlacement frame = FramePlacement(window);
  const WindowPlacement pulled = PullIntoView(frame, AvailableAreas());
  if (pulled.left != frame.left || pulled.top != frame.top) PlaceFrame(window, pulled);
}

}  // namespace mervatil
