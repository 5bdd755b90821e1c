#pragma once

#include <QPainter>

#include "shell/artwork/artwork.h"

namespace mervatil {

// The painters behind the pictures, in the pictures' own pixel coordinates. Scale the painter
// to draw a picture larger with full detail (application icon sizes, the render tool).

inline constexpr QSize kPhonePictureSize{640, 264};
inline constexpr QSize kPageIconSize{32, 32};
inline constexpr QSize kAboutPictureSize{169, 125};
inline constexpr QSize kSetupPictureSize{125, 109};
inline constexpr QSize kEnvelopeIconSize{16, 16};
inline constexpr int kEnvelopeIconCount = 3;

void PaintPhone(QPainter& painter);
void PaintPageIcon(QPainter& painter, PageIconKind kind);
void PaintAboutPicture(QPainter& painter);
void PaintSetupPicture(QPainter& painter);
void PaintEnvelopeIcon(QPainter& painter, int index);
// The program's icon over size × size units.
void PaintApplicationIcon(QPainter& painter, int size);

}  // namespace mervatil
