#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace mervatil::testing {

// Runs work in a child process in which no file can grow beyond limit bytes, as on a full disk:
// a write past it fails with EFBIG instead of ending the process. Returns what work returned
// (the child's report), or a text starting with "child:" when the child did not end normally.
// Needs fork and setrlimit (MERVATIL_SKIP_UNLESS_POSIX); elsewhere it runs nothing and says so.
std::string RunWithFileSizeLimit(std::uint64_t limit, const std::function<std::string()>& work);

}  // namespace mervatil::testing
