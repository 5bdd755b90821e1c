#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace mervatil {

// The program keeps its texts as Windows-1252 bytes and converts only for display and input.
QString FromCp1252(const std::string& bytes);
std::string ToCp1252(const QString& text);

// Paths stay in the system's own encoding.
QString FromNativePath(const std::string& path);
std::string ToNativePath(const QString& path);

}  // namespace mervatil
