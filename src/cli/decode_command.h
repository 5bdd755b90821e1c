#pragma once

#include <filesystem>

namespace mervatil::cli {

// Writes the decoded text of the file to standard output as it is, bytes and all. Returns the
// exit status.
int RunDecode(const std::filesystem::path& file);

}  // namespace mervatil::cli
