#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "export/export_file.h"
#include "import/message_list.h"
#include "platform/local_date_time.h"

namespace mervatil {

inline constexpr const char* kTextExportFileName = "messages.txt";
inline constexpr const char* kCsvExportFileName = "messages.csv";
inline constexpr const char* kHtmlExportFileName = "messages.html";
inline constexpr const char* kRtfExportFileName = "messages.rtf";

enum class ExportFormat { Text, Csv, Html, Rtf };

// What the HTML and RTF documents say above the messages.
struct ExportHeading {
  std::string mailFolder;  // the system's own bytes, as imported from
  LocalDateTime exportedAt;
};

// The whole export file, the list in its order:
// - Text and Csv: the export layout, Windows-1252 bytes, CR LF line ends;
// - Html: one UTF-8 HTML5 document;
// - Rtf: one RTF document in code page 1252.
std::string ExportDocument(const MessageList& list, ExportFormat format,
                           const ExportHeading& heading = {});

enum class ExportEncoding { Windows1252, Utf8 };

// The Text or Csv document in the encoding, handed to write in pieces of about 64 KiB as it is
// made, so that a long list never stands in memory twice. In UTF-8 the captions keep every
// character of a name given in Unicode (MessageItem::CaptionUtf8).
void WriteTextDocument(const MessageList& list, ExportFormat format, ExportEncoding encoding,
                       const std::function<void(std::string_view)>& write);

// Writes the document to the file whole or not at all (see WriteExportFile). Appending makes
// sense for Text and Csv only. Throws IoError naming the file.
void ExportMessagesToFile(const MessageList& list, ExportFormat format,
                          const std::filesystem::path& path, ExportFileMode mode,
                          const ExportHeading& heading = {});

}  // namespace mervatil
