#include "settings/window_fit.h"

#include <algorithm>
#include <climits>

namespace mervatil {
namespace {

// How far a span lies outside another on one axis; 0 when they overlap.
long long Gap(long long from, long long to, long long areaFrom, long long areaTo) {
  if (to <= areaFrom) return areaFrom - to;
  if (from >= areaTo) return from - areaTo;
  return 0;
}

bool Overlaps(long long from, long long to, long long areaFrom, long long areaTo) {
  return from < areaTo && areaFrom < to;
}

long long Into(long long from, long long size, long long areaFrom, long long areaSize) {
  if (size >= areaSize) return areaFrom;
  return std::clamp(from, areaFrom, areaFrom + areaSize - size);
}

}  // namespace

WindowPlacement PullIntoView(WindowPlacement placement, const std::vector<ScreenArea>& areas) {
  const long long left = placement.left;
  const long long top = placement.top;
  const long long width = std::max<long long>(0, static_cast<long long>(placement.right) - left);
  const long long height = std::max<long long>(0, static_cast<long long>(placement.bottom) - top);
  // A window without size still needs its corner on a screen.
  const long long right = left + std::max<long long>(width, 1);
  const long long bottom = top + std::max<long long>(height, 1);

  const ScreenArea* nearest = nullptr;
  long long nearestDistance = LLONG_MAX;
  for (const ScreenArea& area : areas) {
    if (area.width <= 0 || area.height <= 0) continue;
    const long long areaRight = static_cast<long long>(area.left) + area.width;
    const long long areaBottom = static_cast<long long>(area.top) + area.height;
    if (Overlaps(left, right, area.left, areaRight) && Overlaps(top, bottom, area.top, areaBottom))
      return placement;
    const long long dx = Gap(left, right, area.left, areaRight);
    const long long dy = Gap(top, bottom, area.top, areaBottom);
    // Gaps are below 2^33, so their squares cannot overflow.
    const long long distance = dx * dx + dy * dy;
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = &area;
    }
  }
  if (!nearest) return placement;

  const long long newLeft = Into(left, width, nearest->left, nearest->width);
  const long long newTop = Into(top, height, nearest->top, nearest->height);
  placement.left = static_cast<int>(newLeft);
  placement.top = static_cast<int>(newTop);
  placement.right = static_cast<int>(std::min<long long>(newLeft + width, INT_MAX));
  placement.bottom = static_cast<int>(std::min<long long>(newTop + height, INT_MAX));
  return placement;
}

}  // namespace mervatil
