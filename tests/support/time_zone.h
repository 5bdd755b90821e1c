#pragma once

#include <cstdlib>
#include <ctime>

namespace mervatil::testing {

// Sets the time zone of this process's C library (TZ), for local times that a test knows.
#ifdef _WIN32
inline void SetTimeZone(const char* zone) {
  ::_putenv_s("TZ", zone);
  ::_tzset();
}
#else
inline void SetTimeZone(const char* zone) {
  ::setenv("TZ", zone, 1);
  ::tzset();
}
#endif

}  // namespace mervatil::testing
