#pragma once

#include <QFont>
#include <QString>

namespace mervatil {

// A font sized in pixels, so the window keeps its drawn layout on any screen resolution.
// Falls back to the system's sans serif face when the family is missing.
QFont pixelFont(const QString& family, int pixelSize, bool bold = false);

}  // namespace mervatil
