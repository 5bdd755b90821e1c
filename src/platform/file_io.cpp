#include "platform/file_io.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/errors.h"

namespace mervatil {

std::string ReadFileBytes(const std::filesystem::path& path) {
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  errno = 0;
  std::unique_ptr<std::FILE, Closer> file(std::fopen(path.string().c_str(), "rb"));
  if (!file) throw IoError(errno ? errno : EIO, path.string());

  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    bytes.append(buffer, got);
    if (got < sizeof buffer) {
      if (std::ferror(file.get())) throw IoError(errno ? errno : EIO, path.string());
      break;
    }
  }
  return bytes;
}

}  // namespace mervatil
