/*
 * Checks that PullIntoView moves a saved window frame the least distance needed to lie wholly on
 * the given screen areas, keeping its size and every other placement field. Frame builds a
 * placement from a corner and a size, and Corner prints it back as left,top widthxheight for
 * comparison.
 */
#include "settings/window_fit.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace mervatil {
namespace {

WindowPlacement Frame(int left, int top, int width = 642, int height = 285) {
  WindowPlacement placement;
  placement.left = left;
  placement.top = top;
  placement.right = left + width;
  placement.bottom = top + height;
  return placement;
}

std::string Corner(const WindowPlacement& p) {
  return std::to_string(p.left) + "," + std::to_string(p.top) + " " +
         std::to_string(p.right - p.left) + "x" + std::to_string(p.bottom - p.top);
}

// The whole frame, title bar included, must be on the screens: whatever is not is out of reach.
TEST(PullIntoView, MovesAFrameJustEnoughToBeWhollyOnTheScreens) {
  // A 1024 x 768 screen whose panel takes the bottom 32 rows, and a second one to its right.
  const std::vector<ScreenArea> one = {{0, 0, 1024, 736}};
  // Areas read as left, top, width and height: the second screen spans x 1024 to 2304, which the
  // case across both below the first's panel needs to hold its 642-wide frame at x 1024.
  const std::vector<ScreenArea> two = {{0, 0, 1024, 736}, {1024, 0, 1280, 1024}};
  struct Case {
    const char* name;
    WindowPlacement frame;
    std::vector<ScreenArea> areas;
    const char* expected;
  };
  // Edges are clamped to the area: off the right at 1000, left becomes 1024 - 642 = 382; under the
  // panel at 500, top becomes 736 - 285 = 451. A frame larger than the area keeps its top left at
  // the area's corner, and the far right case puts its right edge 7 below INT_MAX.
  const std::vector<Case> cases = {
      {"inside", Frame(238, 163), one, "238,163 642x285"},
      {"touching the edges", Frame(382, 451), one, "382,451 642x285"},
      {"partly off the right edge", Frame(1000, 100), one, "382,100 642x285"},
      {"partly above the top", Frame(10, -200), one, "10,0 642x285"},
      {"partly under the panel", Frame(10, 500), one, "10,451 642x285"},
      {"saved on a larger screen", Frame(1200, 800), one, "382,451 642x285"},
      {"far up left", Frame(-900, -500), one, "0,0 642x285"},
      {"far right", Frame(2147483000, 5, 640, 264), one, "384,5 640x264"},
      {"far down", Frame(100, 2000000000), one, "100,451 642x285"},
      {"just left of the screen", Frame(-642, 100), one, "0,100 642x285"},
      {"on the second screen", Frame(1500, 700), two, "1500,700 642x285"},
      {"across both screens", Frame(900, 100), two, "900,100 642x285"},
      {"across both, below the first's panel", Frame(900, 600), two, "1024,600 642x285"},
      {"below the second screen", Frame(1500, 1500), two, "1500,739 642x285"},
      {"larger than the screen", Frame(-3000, 0, 2000, 1000), one, "0,0 2000x1000"},
      // Three device pixels to one: the design position 238,163 on a 1920 x 1080 screen.
      {"three times as dense", Frame(714, 489, 1926, 801), {{0, 0, 1920, 1050}}, "0,249 1926x801"},
      {"no screens known", Frame(-900, -500), {}, "-900,-500 642x285"},
  };
  for (const Case& c : cases) {
    // Names the failing case, since all rows share one assertion.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Corner(PullIntoView(c.frame, c.areas)), c.expected);
  }
}

TEST(PullIntoView, KeepsTheOtherValuesOfThePlacement) {
  WindowPlacement frame = Frame(-900, -500);
  frame.flags = 2;
  frame.showCmd = 3;
  frame.minX = 7;
  frame.maxY = 9;
  const WindowPlacement pulled = PullIntoView(frame, {{0, 0, 800, 600}});
  EXPECT_EQ(pulled.flags, 2);
  EXPECT_EQ(pulled.showCmd, 3);
  EXPECT_EQ(pulled.minX, 7);
  EXPECT_EQ(pulled.maxY, 9);
}

}  // namespace
}  // namespace mervatil
