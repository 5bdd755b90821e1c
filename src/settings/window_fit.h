#pragma once

#include <vector>

#include "settings/form_storage.h"

namespace mervatil {

// A part of the desktop that windows may use (a screen without its panels), in device pixels.
struct ScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The placement with its normal rectangle moved, size kept, into the nearest area when it does
// not overlap any area at all, as the system's window placement does: a position stored on a
// larger screen, or an edited one, never puts the window out of reach. A rectangle that overlaps
// an area stays where it is; one larger than the nearest area goes to its top left.
WindowPlacement PullIntoView(WindowPlacement placement, const std::vector<ScreenArea>& areas);

}  // namespace mervatil
