#include "platform/output_file.h"

#include <cerrno>

#include "platform/errors.h"

namespace mervatil {

OutputFile::OutputFile(const std::filesystem::path& path) : name_(path.string()) {
  errno = 0;
  file_ = std::fopen(name_.c_str(), "wb");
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
