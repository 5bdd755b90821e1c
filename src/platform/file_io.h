#pragma once

#include <filesystem>
#include <string>

namespace mervatil {

// The whole content of a file as bytes. Throws IoError when it cannot be opened or read.
std::string ReadFileBytes(const std::filesystem::path& path);

}  // namespace mervatil
