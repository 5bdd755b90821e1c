#include "export/xlsx_export.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "export/local_epoch.h"
#include "export/sub_item_text.h"
#include "platform/errors.h"
#include "platform/file_io.h"

namespace mervatil {

const bool kXlsxInThisBuild = true;

namespace {

namespace fs = std::filesystem;

// What a cell and a sheet hold at most.
constexpr std::size_t kCellCharacters = 32767;
constexpr std::size_t kSheetRows = 1048576;
constexpr std::size_t kSheetColumns = 16384;

enum Column : lxw_col_t { kTo, kFrom, kDate, kTime, kDateTime, kMessage };
constexpr const char* kHeaders[] = {"To", "From", "Date", "Time", "Date and time", "Message"};
constexpr double kWidths[] = {20, 20, 11, 9, 19, 60};
constexpr const char* kContinuedHeader = "Message (continued)";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "_x0041_" in a cell stands for the character it codes; text that holds such a sequence must
// have its "_" coded as "_x005F_" to read back as written.
bool StartsCharacterCode(std::string_view text, std::size_t i) {
  if (text.size() - i < 7 || text[i] != '_' || (text[i + 1] != 'x' && text[i + 1] != 'X') ||
      text[i + 6] != '_')
    return false;
  for (std::size_t k = 2; k < 6; ++k)
    if (HexValue(text[i + k]) < 0) return false;
  return true;
}

// A cell's text with its character codes kept.
std::string CellText(std::string_view utf8) {
  std::string kept;
  kept.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (StartsCharacterCode(utf8, i)) kept += "_x005F";
    kept += utf8[i];
  }
  return kept;
}

// UTF-8 with a line feed alone for every line break, as cells have them.
std::string CellLines(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '\r') {
      out += utf8[i];
    } else if (i + 1 == utf8.size() || utf8[i + 1] != '\n') {
      out += '\n';
    }
  }
  return out;
}

// UTF-8 text in pieces of at most limit characters, counted as a spreadsheet counts them (a
// character beyond the first 65,536 as two, a kept "_" as seven), cut between characters only.
// A code cut in two codes nothing in either piece.
std::vector<std::string_view> CellPieces(std::string_view utf8,
                                         std::size_t limit = kCellCharacters) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  std::size_t used = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if ((byte & 0xC0) == 0x80) continue;  // within a character
    const std::size_t cost = StartsCharacterCode(utf8, i) ? 7 : byte >= 0xF0 ? 2 : 1;
    if (used + cost > limit) {
      pieces.push_back(utf8.substr(start, i - start));
      start = i;
      used = 0;
    }
    used += cost;
  }
  if (start < utf8.size() || pieces.empty()) pieces.push_back(utf8.substr(start));
  return pieces;
}

// A name that does not fit is cut, "…" marking the cut.
std::string NameCellText(std::string_view utf8) {
  const std::string name = CellLines(utf8);
  if (CellPieces(name).size() == 1) return CellText(name);
  return CellText(CellPieces(name, kCellCharacters - 1).front()) + "\xE2\x80\xA6";
}

lxw_datetime DateOf(const LocalDateTime& value) {
  return {value.year, value.month, value.day, 0, 0, 0};
}

lxw_datetime TimeOf(const LocalDateTime& value) {
  // Year, month and day 0: a time of day alone.
  return {0, 0, 0, value.hour, value.minute, static_cast<double>(value.second)};
}

lxw_datetime DateTimeOf(const LocalDateTime& value) {
  return {value.year, value.month,  value.day,
          value.hour, value.minute, static_cast<double>(value.second)};
}

// A file of our own in the temporary folder for the library to write to; removed at the end.
class ScratchFile {
 public:
  ScratchFile() {
    std::string pattern = (fs::temp_directory_path() / "mervatil-xlsx-XXXXXX").string();
    errno = 0;
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw IoError(errno ? errno : EIO, pattern);
    ::close(fd);
    path_ = pattern;
  }
  ~ScratchFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class XlsxFailure : public std::runtime_error {
 public:
  explicit XlsxFailure(lxw_error error)
      : std::runtime_error(std::string("The XLSX file could not be made: ") + lxw_strerror(error)) {
  }
};

void Check(lxw_error error) {
  if (error != LXW_NO_ERROR) throw XlsxFailure(error);
}

// The workbook, closed (and so written) exactly once, also when a cell fails.
class Workbook {
 public:
  Workbook(const std::string& path, const std::string& scratchFolder)
      : scratchFolder_(scratchFolder) {
    lxw_workbook_options options{};
    // Rows go to the file as they are written, so memory does not grow with the list.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = scratchFolder_.data();
    errno = 0;
    book_ = workbook_new_opt(path.c_str(), &options);
    if (!book_) throw IoError(errno ? errno : ENOMEM, path);
  }
  ~Workbook() {
    if (book_) workbook_close(book_);
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  lxw_workbook* get() const { return book_; }

  void Close(const std::string& path) {
    errno = 0;
    const lxw_error error = workbook_close(std::exchange(book_, nullptr));
    if (error == LXW_NO_ERROR) return;
    // Files that could not be made or written (a full disk) carry the system's reason.
    const bool fileFailed =
        error == LXW_ERROR_CREATING_XLSX_FILE || error == LXW_ERROR_CREATING_TMPFILE ||
        error == LXW_ERROR_READING_TMPFILE || error == LXW_ERROR_ZIP_FILE_OPERATION ||
        error == LXW_ERROR_ZIP_FILE_ADD || error == LXW_ERROR_ZIP_CLOSE;
    if (fileFailed && errno != 0) throw IoError(errno, path);
    throw XlsxFailure(error);
  }

 private:
  std::string scratchFolder_;
  lxw_workbook* book_ = nullptr;
};

struct Formats {
  lxw_format* header;
  lxw_format* text;
  lxw_format* message;
  lxw_format* date;
  lxw_format* time;
  lxw_format* dateTime;
};

lxw_format* NewFormat(lxw_workbook* book, const char* numberFormat) {
  lxw_format* format = workbook_add_format(book);
  if (!format) throw XlsxFailure(LXW_ERROR_MEMORY_MALLOC_FAILED);
  format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
  if (numberFormat) format_set_num_format(format, numberFormat);
  return format;
}

Formats MakeFormats(lxw_workbook* book) {
  Formats formats{};
  formats.header = NewFormat(book, nullptr);
  format_set_bold(formats.header);
  // "@": what a person types into the cell later stays text as well.
  formats.text = NewFormat(book, "@");
  formats.message = NewFormat(book, "@");
  format_set_text_wrap(formats.message);
  formats.date = NewFormat(book, "dd.mm.yyyy");
  formats.time = NewFormat(book, "hh:mm:ss");
  formats.dateTime = NewFormat(book, "dd.mm.yyyy hh:mm:ss");
  return formats;
}

void WriteText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const std::string& utf8,
               lxw_format* format) {
  Check(worksheet_write_string(sheet, row, column, utf8.c_str(), format));
}

void WriteMessage(lxw_worksheet* sheet, lxw_row_t row, const MessageItem& item,
                  const Formats& formats) {
  WriteText(sheet, row, IsReceived(item) ? kFrom : kTo, NameCellText(CaptionUtf8(item)),
            formats.text);
  if (const std::optional<LocalDateTime>& when = item.DateTimeOfTexts()) {
    lxw_datetime date = DateOf(*when);
    lxw_datetime time = TimeOf(*when);
    lxw_datetime dateTime = DateTimeOf(*when);
    Check(worksheet_write_datetime(sheet, row, kDate, &date, formats.date));
    Check(worksheet_write_datetime(sheet, row, kTime, &time, formats.time));
    Check(worksheet_write_datetime(sheet, row, kDateTime, &dateTime, formats.dateTime));
  } else {
    // Texts that do not read back as a date stay as they are.
    WriteText(sheet, row, kDate, CellText(Cp1252ToUtf8(SubItemText(item, kDateSubItem))),
              formats.text);
    WriteText(sheet, row, kTime, CellText(Cp1252ToUtf8(SubItemText(item, kTimeSubItem))),
              formats.text);
  }
  lxw_col_t column = kMessage;
  const std::string text = CellLines(Cp1252ToUtf8(SubItemText(item, kTextSubItem)));
  for (const std::string_view piece : CellPieces(text))
    WriteText(sheet, row, column++, CellText(piece), formats.message);
}

std::size_t MostMessagePieces(const MessageList& list) {
  std::size_t most = 1;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const std::string& text = SubItemText(list.ItemAt(i), kTextSubItem);
    // Only a text near a cell's size can need a second one.
    if (text.size() > kCellCharacters / 7)
      most = std::max(most, CellPieces(CellLines(Cp1252ToUtf8(text))).size());
  }
  return most;
}

void SetProperties(lxw_workbook* book, const MessageList& list, const ExportContext& context) {
  std::string title = "SMS messages";
  std::string comments = std::to_string(list.Count()) + " messages";
  if (!context.mailFolder.empty()) comments += " from " + ReplaceInvalidUtf8(context.mailFolder);
  lxw_doc_properties properties{};
  properties.title = title.data();
  properties.comments = comments.data();
  // The time of the export, so that one export always gives the same bytes.
  const auto milliseconds = LocalEpochMilliseconds(context.exportedAt);
  if (milliseconds && *milliseconds > 0)
    properties.created = static_cast<time_t>(*milliseconds / 1000);
  Check(workbook_set_properties(book, &properties));
}

void WriteSheet(lxw_workbook* book, const MessageList& list) {
  const std::size_t count = list.Count();
  if (count >= kSheetRows)
    throw std::runtime_error(
        "Too many messages for one sheet of an XLSX file: " + std::to_string(count) + " (at most " +
        std::to_string(kSheetRows - 1) + ")");
  const std::size_t pieces = MostMessagePieces(list);
  if (kMessage + pieces > kSheetColumns)
    throw std::runtime_error("A message text is too long for one row of an XLSX file");

  lxw_worksheet* sheet = workbook_add_worksheet(book, "SMS messages");
  if (!sheet) throw XlsxFailure(LXW_ERROR_MEMORY_MALLOC_FAILED);
  const Formats formats = MakeFormats(book);
  const auto lastColumn = static_cast<lxw_col_t>(kMessage + pieces - 1);
  // Before the first row: in constant memory mode rows are written as they come.
  for (lxw_col_t column = kTo; column < kMessage; ++column) {
    lxw_format* format = column == kDate       ? formats.date
                         : column == kTime     ? formats.time
                         : column == kDateTime ? formats.dateTime
                                               : formats.text;
    Check(worksheet_set_column(sheet, column, column, kWidths[column], format));
  }
  Check(worksheet_set_column(sheet, kMessage, lastColumn, kWidths[kMessage], formats.message));
  worksheet_freeze_panes(sheet, 1, 0);
  Check(worksheet_autofilter(sheet, 0, kTo, static_cast<lxw_row_t>(count), lastColumn));

  for (lxw_col_t column = kTo; column <= kMessage; ++column)
    WriteText(sheet, 0, column, kHeaders[column], formats.header);
  for (lxw_col_t column = kMessage + 1; column <= lastColumn; ++column)
    WriteText(sheet, 0, column, kContinuedHeader, formats.header);
  for (std::size_t i = 0; i < count; ++i)
    WriteMessage(sheet, static_cast<lxw_row_t>(i + 1), list.ItemAt(i), formats);
}

}  // namespace

std::string XlsxDocument(const MessageList& list, const ExportContext& context) {
  const ScratchFile file;
  Workbook book(file.path(), fs::path(file.path()).parent_path().string());
  SetProperties(book.get(), list, context);
  WriteSheet(book.get(), list);
  book.Close(file.path());
  return ReadFileBytes(file.path());
}

}  // namespace mervatil
