#pragma once

#include <cstdint>
#include <string>

namespace mervatil {

// Gives buffer size bytes, or throws the FileTooLargeError naming the file when no buffer of
// that size can be had.
void SizeBuffer(std::string& buffer, std::uintmax_t size, const std::string& name);

}  // namespace mervatil
