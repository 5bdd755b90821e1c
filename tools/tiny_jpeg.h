#pragma once

#include <string>

namespace mervatil::samples {

// A complete baseline JPEG (JFIF) of 16 x 16 grey pixels in a dark and light checkerboard of
// four 8 x 8 squares; about 200 bytes, always the same.
std::string TinyJpegBytes();

}  // namespace mervatil::samples
