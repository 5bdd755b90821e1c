#pragma once

#include <string>
#include <vector>

namespace mervatil::tools {

// A Windows icon file (.ico) holding the PNG images as they are, one entry per image, with the
// width and height each PNG's header gives (up to 256). Throws std::invalid_argument for a text
// that is no PNG or an image larger than 256 pixels.
std::string IconFileOfPngs(const std::vector<std::string>& pngs);

}  // namespace mervatil::tools
