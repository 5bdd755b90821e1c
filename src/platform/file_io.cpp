/*
 * Sizes read buffers and turns any failure to get the memory into a FileTooLargeError. That error
 * carries EFBIG and names the file. ReadFileBytes keeps only the bytes of ReadFileContents.
 */
#include "platform/file_io.h"

#include <cerrno>
#include <new>
#include <stdexcept>

#include "platform/file_buffer.h"

namespace mervatil {

void SizeBuffer(std::string& buffer, std::uintmax_t size, const std::string& name) {
  // Checked first because uintmax_t may hold sizes that the cast to size_t would cut short.
  if (size > buffer.max_size()) throw FileTooLargeError(name);
  try {
    buffer.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    throw FileTooLargeError(name);
  } catch (const std::length_error&) {
    throw FileTooLargeError(name);
  }
}

FileTooLargeError::FileTooLargeError(const std::string& path)
    : IoError(EFBIG, path), text_("file too large to read: " + path) {}

std::string ReadFileBytes(const std::filesystem::path& path) {
  return ReadFileContents(path).bytes;
}

}  // namespace mervatil
