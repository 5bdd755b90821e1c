#include "settings/window_fit.h"

#include <algorithm>
#include <climits>

namespace mervatil {
namespace {

struct Box {
  long long left, top, right, bottom;  // right and bottom exclusive
};

Box BoxOf(const ScreenArea& area) {
  return {area.left, area.top, static_cast<long long>(area.left) + area.width,
          static_cast<long long>(area.top) + area.height};
}

bool Contains(const Box& outer, long long x, long long y) {
  return x >= outer.left && x < outer.right && y >= outer.top && y < outer.bottom;
}

// How far a span lies outside another on one axis; 0 when they overlap.
long long Gap(long long from, long long to, long long areaFrom, long long areaTo) {
  if (to <= areaFrom) return areaFrom - to;
  if (from >= areaTo) return from - areaTo;
  return 0;
}

long long Overlap(long long from, long long to, long long areaFrom, long long areaTo) {
  return std::max(0LL, std::min(to, areaTo) - std::max(from, areaFrom));
}

long long Into(long long from, long long size, long long areaFrom, long long areaSize) {
  if (size >= areaSize) return areaFrom;
  return std::clamp(from, areaFrom, areaFrom + areaSize - size);
}

// Whether every part of the box lies on some area: the box is cut along every area edge that
// crosses it, and each piece must lie on an area. Screens side by side cover a box together.
bool WhollyOn(const Box& box, const std::vector<Box>& areas) {
  std::vector<long long> xs = {box.left, box.right};
  std::vector<long long> ys = {box.top, box.bottom};
  for (const Box& area : areas) {
    for (const long long x : {area.left, area.right})
      if (x > box.left && x < box.right) xs.push_back(x);
    for (const long long y : {area.top, area.bottom})
      if (y > box.top && y < box.bottom) ys.push_back(y);
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    if (xs[i] == xs[i + 1]) continue;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      if (ys[j] == ys[j + 1]) continue;
      const bool on = std::any_of(areas.begin(), areas.end(),
                                  [&](const Box& area) { return Contains(area, xs[i], ys[j]); });
      if (!on) return false;
    }
  }
  return true;
}

}  // namespace

WindowPlacement PullIntoView(WindowPlacement placement, const std::vector<ScreenArea>& areas) {
  const long long left = placement.left;
  const long long top = placement.top;
  const long long width = std::max<long long>(0, static_cast<long long>(placement.right) - left);
  const long long height = std::max<long long>(0, static_cast<long long>(placement.bottom) - top);
  // A window without size still needs its corner on a screen.
  const Box box{left, top, left + std::max<long long>(width, 1),
                top + std::max<long long>(height, 1)};

  std::vector<Box> usable;
  for (const ScreenArea& area : areas) {
    if (area.width > 0 && area.height > 0) usable.push_back(BoxOf(area));
  }
  if (usable.empty() || WhollyOn(box, usable)) return placement;

  // Onto the area that holds most of the frame, or the nearest one when none holds any of it.
  const Box* target = nullptr;
  long long mostShared = 0;
  long long nearestDistance = LLONG_MAX;
  for (const Box& area : usable) {
    const long long shared = Overlap(box.left, box.right, area.left, area.right) *
                             Overlap(box.top, box.bottom, area.top, area.bottom);
    const long long dx = Gap(box.left, box.right, area.left, area.right);
    const long long dy = Gap(box.top, box.bottom, area.top, area.bottom);
    // Gaps are below 2^33, so their squares cannot overflow.
    const long long distance = dx * dx + dy * dy;
    if (shared > mostShared || (mostShared == 0 && shared == 0 && distance < nearestDistance)) {
      mostShared = shared;
      nearestDistance = distance;
      target = &area;
    }
  }

  // Just enough to be wholly on it; a frame larger than the area keeps its top left corner on
  // it, where the latch and the page labels are.
  const long long newLeft = Into(left, width, target->left, target->right - target->left);
  const long long newTop = Into(top, height, target->top, target->bottom - target->top);
  placement.left = static_cast<int>(newLeft);
  placement.top = static_cast<int>(newTop);
  placement.right = static_cast<int>(std::min<long long>(newLeft + width, INT_MAX));
  placement.bottom = static_cast<int>(std::min<long long>(newTop + height, INT_MAX));
  return placement;
}

}  // namespace mervatil
