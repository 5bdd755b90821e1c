#pragma once

#include <windows.h>

#include <ctime>

namespace mervatil {

// A file time (100-nanosecond steps since 1601, UTC) as seconds since 1970, rounded down.
std::time_t UnixSecondsOf(const FILETIME& time);
FILETIME FileTimeOf(std::time_t seconds);

}  // namespace mervatil
