#pragma once

#include <QString>
#include <exception>
#include <filesystem>
#include <string>

namespace mervatil {

// The program keeps its texts as Windows-1252 bytes and converts only for display and input.
QString FromCp1252(const std::string& bytes);
std::string ToCp1252(const QString& text);

// Paths as the core holds them as text (platform/system_path.h): the system's bytes on Linux,
// as QFile names files; UTF-8 on Windows, whose names are UTF-16. The system's messages, which
// stand beside such paths in the core's errors, come the same way.
QString FromPathText(const std::string& text);
std::string ToPathText(const QString& path);

// Paths as the core's std::filesystem::path, through the same texts.
std::filesystem::path ToFileSystemPath(const QString& path);
QString FromFileSystemPath(const std::filesystem::path& path);

// What an error of the core says (the system's message and the file it names), for a box.
QString ErrorText(const std::exception& error);

}  // namespace mervatil
