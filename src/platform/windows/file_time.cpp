/*
 * Converts between Windows file times and Unix seconds using the step rate and the offset from
 * 1601 to 1970.
 */
#include "platform/windows/file_time.h"

#include <cstdint>

namespace mervatil {
namespace {

constexpr std::int64_t kStepsPerSecond = 10'000'000;
constexpr std::int64_t kStepsFrom1601To1970 = 116'444'736'000'000'000;

}  // namespace

std::time_t UnixSecondsOf(const FILETIME& time) {
  const std::int64_t steps =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                time.dwLowDateTime) -
      kStepsFrom1601To1970;
  // Rounded towards minus infinity, as st_mtim.tv_sec is for times before 1970.
  std::int64_t seconds = steps / kStepsPerSecond;
  // Example: steps = -5 gives -5 / 10'000'000 = 0 with remainder -5, so seconds becomes -1.
  if (steps % kStepsPerSecond < 0) --seconds;
  return static_cast<std::time_t>(seconds);
}

FILETIME FileTimeOf(std::time_t seconds) {
  const auto steps = static_cast<std::uint64_t>(
      static_cast<std::int64_t>(seconds) * kStepsPerSecond + kStepsFrom1601To1970);
  return FILETIME{static_cast<DWORD>(steps & 0xFFFFFFFF), static_cast<DWORD>(steps >> 32)};
}

}  // namespace mervatil
