#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "export/export_file.h"
#include "export/export_formats.h"
#include "import/message_list.h"

namespace mervatil {

// The export layouts of the window's text and CSV files: Windows-1252 bytes, CR LF line ends.
std::string TextDocument(const MessageList& list, const ExportContext& context);
std::string CsvDocument(const MessageList& list, const ExportContext& context);

// The whole export file in the format, the list in its order (see the writers of the formats).
std::string ExportDocument(const MessageList& list, ExportFormat format,
                           const ExportContext& context = {});

enum class ExportEncoding { Windows1252, Utf8 };

// The Text or Csv document in the encoding, handed to write in pieces of about 64 KiB as it is
// made, so that a long list never stands in memory twice. In UTF-8 the captions keep every
// character of a name given in Unicode (MessageItem::CaptionUtf8).
void WriteTextDocument(const MessageList& list, ExportFormat format, ExportEncoding encoding,
                       const ExportContext& context,
                       const std::function<void(std::string_view)>& write);

// Writes the document to the file whole or not at all (see WriteExportFile). Appending makes
// sense for the formats that are appendable only. Throws IoError naming the file.
void ExportMessagesToFile(const MessageList& list, ExportFormat format,
                          const std::filesystem::path& path, ExportFileMode mode,
                          const ExportContext& context = {});

}  // namespace mervatil
