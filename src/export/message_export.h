#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "import/message_list.h"

namespace mervatil {

inline constexpr const char* kTextExportFileName = "messages.txt";
inline constexpr const char* kCsvExportFileName = "messages.csv";

enum class ExportFormat { Text, Csv };
enum class ExportFileMode { Overwrite, Append };

// Writes the whole list, in its order, in the export layout of the format: Windows-1252 bytes,
// CR LF line ends, each line handed to the system at once. fileName names the destination in
// errors. Throws IoError when a line cannot be written.
void WriteMessages(const MessageList& list, ExportFormat format, std::FILE* out,
                   const std::string& fileName);

// Creates the file anew or appends to it, writes the list and closes the file, also on failure.
// Throws IoError naming the file when it cannot be opened or written.
void ExportMessagesToFile(const MessageList& list, ExportFormat format,
                          const std::filesystem::path& path, ExportFileMode mode);

}  // namespace mervatil
