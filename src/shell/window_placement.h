#pragma once

#include "settings/form_storage.h"

class QScreen;
class QWidget;

namespace mervatil {

// The window's place in the settings file's terms: device pixels of the screen, as the system
// counts them, whatever scaling Qt puts on top (QT_SCALE_FACTOR, QT_FONT_DPI), and the top left
// of the frame, title bar included, so that a start puts the window where the last end found it.

// The screen's size in device pixels and the pixels per inch the system gives it.
ScreenMetrics RealScreenMetrics(const QScreen& screen);

// The window's frame; the show state from the window's own state.
WindowPlacement FramePlacement(const QWidget& window);

// Puts the top left of the window's frame at the placement's left and top, moved onto the
// screens' available areas where it would not lie wholly on them. Called before the window is
// first mapped, so that the window manager places the frame, not the client area, there.
void PlaceFrame(QWidget& window, const WindowPlacement& placement);

// Moves the window just enough that its whole frame, as it is now, lies on the screens' available
// areas (see PullIntoView): the latch, the page labels and the command keys must all be in reach.
void KeepFrameReachable(QWidget& window);

}  // namespace mervatil
