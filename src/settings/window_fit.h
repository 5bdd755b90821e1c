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

// The placement with its normal rectangle (the window's whole frame) moved, size kept, just far
// enough that all of it lies on the areas: a position stored on a larger screen, an edited one,
// or a window larger on a denser screen never leaves the latch, the page labels or the command
// keys out of reach. A rectangle that lies wholly on the areas (also across screens side by side)
// stays where it is; another goes onto the area that holds most of it, or the nearest; one larger
// than that area goes to its top left.
WindowPlacement PullIntoView(WindowPlacement placement, const std::vector<ScreenArea>& areas);

}  // namespace mervatil
