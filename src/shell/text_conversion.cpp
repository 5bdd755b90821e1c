/*
 * Converts between Qt strings and the core's texts: Windows-1252 bytes through the codepage
 * functions, and paths through the path-text functions.
 */
#include "shell/text_conversion.h"

#include "platform/codepage.h"
#include "platform/system_path.h"

namespace mervatil {

QString FromCp1252(const std::string& bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}

std::string ToCp1252(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

std::filesystem::path ToFileSystemPath(const QString& path) {
  return PathFromText(ToPathText(path));
}

QString FromFileSystemPath(const std::filesystem::path& path) {
  return FromPathText(PathText(path));
}

// The core's errors carry system messages and file names, so what() is read as path text.
QString ErrorText(const std::exception& error) {
  return FromPathText(error.what());
}

}  // namespace mervatil
