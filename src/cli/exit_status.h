#pragma once

namespace mervatil::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // some file could not be read or shown
inline constexpr int kExitUsage = 2;    // the command line itself is wrong

}  // namespace mervatil::cli
