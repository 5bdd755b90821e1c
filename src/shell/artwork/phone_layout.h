#pragma once

#include <QRect>
#include <QRectF>

#include <array>

namespace mervatil::phone_layout {

// Where the window puts its controls over the phone picture; the drawing must match.
inline constexpr QRect kScreen{96, 36, 433, 149};
inline constexpr QRect kLeftPanel{38, 38, 59, 143};
inline constexpr QRect kCommandLabelPanel{468, 38, 61, 145};
inline constexpr std::array<QRect, 4> kCommandKeys{{
    {548, 40, 45, 37},
    {548, 76, 45, 33},
    {548, 108, 45, 37},
    {548, 144, 45, 37},
}};
inline constexpr QRect kLatch{260, 4, 29, 25};
inline constexpr QRect kQuickExit{4, 224, 17, 13};
// Labels of the page keys in the keyboard's bottom row: Setup, SMS, People, Calc, About.
inline constexpr std::array<QRect, 5> kPageKeyLabels{{
    {64, 245, 45, 13},
    {176, 245, 45, 13},
    {306, 245, 45, 13},
    {360, 245, 45, 13},
    {418, 245, 45, 13},
}};

// The body, hinge and recesses drawn around them.
inline constexpr QRectF kBody{0.5, 0.5, 639, 263};
inline constexpr qreal kBodyRadius = 18;
inline constexpr qreal kLidBottom = 192;
inline constexpr QRectF kHinge{6, 192, 628, 7};
inline constexpr QRectF kScreenFrame{29, 28, 510, 162};
// The dark glass holds the left panel, the screen and the command labels.
inline constexpr QRectF kScreenGlass{35, 33, 498, 154};
inline constexpr QRectF kCommandKeyTrack{545, 36, 51, 149};
inline constexpr QRectF kKeyboardWell{17.5, 199.5, 605, 62.5};

}  // namespace mervatil::phone_layout
