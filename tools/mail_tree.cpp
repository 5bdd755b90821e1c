#include "mail_tree.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/errors.h"

namespace mervatil::samples {
namespace {

namespace fs = std::filesystem;

void RequireInsideRoot(const fs::path& relativePath) {
  bool inside = !relativePath.empty() && !relativePath.has_root_path();
  for (const fs::path& part : relativePath) inside = inside && part != "..";
  if (!inside) {
    throw std::invalid_argument("Mail tree path is not relative to the root: " +
                                relativePath.string());
  }
}

// errno tells why a stream failed on the systems we build for; EIO when it was left unset.
int LastOsError() {
  return errno != 0 ? errno : EIO;
}

void WriteFileBytes(const fs::path& path, const std::string& bytes) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out) out.close();
  if (!out) throw IoError(LastOsError(), path.string());
}

}  // namespace

fs::file_time_type FileTimeOfLocal(const LocalDateTime& local) {
  std::tm fields = ToTm(local);
  const std::time_t seconds = std::mktime(&fields);
  // mktime moves a day past the month's end or an hour skipped by a clock change to another
  // time; such a file would silently carry a date nobody asked for.
  const bool exists = seconds != static_cast<std::time_t>(-1) &&
                      fields.tm_year == local.year - 1900 && fields.tm_mon == local.month - 1 &&
                      fields.tm_mday == local.day && fields.tm_hour == local.hour &&
                      fields.tm_min == local.minute && fields.tm_sec == local.second;
  if (!exists) throw ConversionError("No such local time: " + ToIsoText(local));
  return std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(seconds));
}

void WriteMailTree(const fs::path& root, const std::vector<MailFile>& files) {
  for (const MailFile& file : files) RequireInsideRoot(file.relativePath);

  for (const MailFile& file : files) {
    const fs::path path = root / file.relativePath;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) throw IoError(error.value(), path.parent_path().string());
    WriteFileBytes(path, file.bytes);
    if (file.modified) {
      fs::last_write_time(path, FileTimeOfLocal(*file.modified), error);
      if (error) throw IoError(error.value(), path.string());
    }
  }
}

}  // namespace mervatil::samples
