#pragma once

#include <gtest/gtest.h>

// A test that needs what only POSIX systems give (fork, setrlimit, mkfifo, /dev/full, permission
// bits that stop a process, symbolic links anyone may make) skips itself elsewhere and says what
// it needs. Where the test's own code needs those means to compile, it sits in an #ifndef _WIN32
// block beside a stand-in made with MERVATIL_POSIX_ONLY_TEST_F.
#ifdef _WIN32
#define MERVATIL_SKIP_UNLESS_POSIX(means) \
  GTEST_SKIP() << "needs " means ", which only POSIX systems have"
#else
#define MERVATIL_SKIP_UNLESS_POSIX(means) static_cast<void>(0)
#endif

#define MERVATIL_POSIX_ONLY_TEST_F(suite, name, means) \
  TEST_F(suite, name) {                                \
    MERVATIL_SKIP_UNLESS_POSIX(means);                 \
  }

#ifndef _WIN32
#include <unistd.h>
#endif

namespace mervatil::testing {

// Whether a file's permission bits (the read-only attribute on Windows) stop this process; on
// Linux they do not stop root.
#ifdef _WIN32
inline bool PermissionsStopThisProcess() {
  return true;
}
#else
inline bool PermissionsStopThisProcess() {
  return ::geteuid() != 0;
}
#endif

}  // namespace mervatil::testing
