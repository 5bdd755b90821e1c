/*
 * Builds a font of the family with a fixed pixel size, boldness and a sans serif fallback hint.
 */
#include "shell/widgets/pixel_font.h"

namespace mervatil {

QFont pixelFont(const QString& family, int pixelSize, bool bold) {
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace mervatil
