/*
 * Wraps a stdio file opened for binary writing. Every failed open, write, flush or close becomes
 * an IoError carrying the path text taken at construction.
 */
#include "platform/output_file.h"

#include <cerrno>

#include "platform/errors.h"
#include "platform/system_path.h"

namespace mervatil {

OutputFile::OutputFile(const std::filesystem::path& path) : name_(PathText(path)) {
  // errno is cleared first, so a failing call that sets none is reported as EIO rather than with
  // an old code.
  errno = 0;
  file_ = OpenStdioFile(path, "wb");
  if (!file_) throw IoError(errno ? errno : EIO, name_);
}

OutputFile::~OutputFile() {
  if (file_) std::fclose(file_);
}

void OutputFile::Write(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail(errno);
}

void OutputFile::Flush() {
  errno = 0;
  if (std::fflush(file_) != 0) Fail(errno);
}

void OutputFile::Close() {
  errno = 0;
  const int result = std::fclose(file_);
  file_ = nullptr;
  if (result != 0) throw IoError(errno ? errno : EIO, name_);
}

void OutputFile::Fail(int error) {
  throw IoError(error ? error : EIO, name_);
}

}  // namespace mervatil
