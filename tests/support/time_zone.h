#pragma once

#include <cstdlib>
#include <ctime>

namespace mervatil::testing {

// Sets a variable of this process's environment.
#ifdef _WIN32
inline void SetEnvironment(const char* name, const char* value) {
  ::_putenv_s(name, value);
}
#else
inline void SetEnvironment(const char* name, const char* value) {
  ::setenv(name, value, 1);
}
#endif

// Sets the time zone of this process's C library (TZ), for local times that a test knows.
inline void SetTimeZone(const char* zone) {
  SetEnvironment("TZ", zone);
#ifdef _WIN32
  ::_tzset();
#else
  ::tzset();
#endif
}

}  // namespace mervatil::testing
