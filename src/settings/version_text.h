#pragma once

namespace mervatil {

// The program's version as the About page and the version history name it.
inline constexpr const char* kVersionText = "version 0.1.3, February 2002";

}  // namespace mervatil
