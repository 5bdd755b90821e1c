#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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

// Removes a variable from this process's environment (an empty value removes it on Windows).
#ifdef _WIN32
inline void UnsetEnvironment(const char* name) {
  ::_putenv_s(name, "");
}
#else
inline void UnsetEnvironment(const char* name) {
  ::unsetenv(name);
}
#endif

// Sets the variable to value, or removes it when there is none.
inline void SetEnvironment(const char* name, const std::optional<std::string>& value) {
  if (value) {
    SetEnvironment(name, value->c_str());
  } else {
    UnsetEnvironment(name);
  }
}

// The C library reads TZ again.
#ifdef _WIN32
inline void ReadTimeZoneAgain() {
  ::_tzset();
}
#else
inline void ReadTimeZoneAgain() {
  ::tzset();
}
#endif

// Sets the time zone of this process's C library (TZ), for local times that a test knows.
inline void SetTimeZone(const char* zone) {
  SetEnvironment("TZ", zone);
  ReadTimeZoneAgain();
}

// A time zone for one scope; the earlier TZ (or none) comes back at its end.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    SetTimeZone(zone);
  }
  ~ScopedTimeZone() {
    SetEnvironment("TZ", old_);
    ReadTimeZoneAgain();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace mervatil::testing
