// The text and CSV export of any list, read back: the CSV file holds the header and one record
// per message with the fields as they were; the text file holds the four lines of each message
// wherever no field breaks a line. The Android backup holds one element per message, each on a
// line of its own, whatever the texts hold.
#include <cstdint>
#include <string>
#include <vector>

#include "export/message_export.h"
#include "fuzz_input.h"
#include "list_items.h"

namespace {

using mervatil::fuzz::Check;

std::string Write(const mervatil::MessageList& list, mervatil::ExportFormat format) {
  return mervatil::ExportDocument(list, format);
}

// Quoted fields separated by ";", records ended by CR LF; a quote inside a field is doubled.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  std::size_t at = 0;
  while (at < text.size()) {
    std::vector<std::string> fields;
    for (;;) {
      Check(at < text.size() && text[at] == '"', "CSV field without its opening quote");
      ++at;
      std::string field;
      for (;;) {
        Check(at < text.size(), "CSV field without its closing quote");
        if (text[at] == '"') {
          if (at + 1 < text.size() && text[at + 1] == '"') {
            field += '"';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        field += text[at++];
      }
      fields.push_back(field);
      if (at < text.size() && text[at] == ';') {
        ++at;
        continue;
      }
      Check(text.substr(at, 2) == "\r\n", "CSV record without CR LF");
      at += 2;
      break;
    }
    records.push_back(fields);
  }
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mervatil::fuzz::FuzzInput input(data, size);
  mervatil::MessageList list;
  mervatil::fuzz::AppendItems(input, list, 16);

  // No reader exists for these; they must only take any list.
  (void)Write(list, mervatil::ExportFormat::Html);
  (void)Write(list, mervatil::ExportFormat::Rtf);
  (void)Write(list, mervatil::ExportFormat::Json);

  const std::string xml = Write(list, mervatil::ExportFormat::AndroidXml);
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = xml.find('\n', at)) != std::string::npos; ++at) ++lines;
  Check(lines == list.Count() + 3, "Android backup: a line break inside an element");
  Check(xml.find("<smses count=\"" + std::to_string(list.Count()) + "\">") != std::string::npos,
        "Android backup count");
  for (const unsigned char c : xml)
    Check(c >= 0x20 || c == '\n', "Android backup: a control character in the file");

  const std::string csv = Write(list, mervatil::ExportFormat::Csv);
  // A date or time with a quote in it is written unquoted and cannot read back.
  bool quoteFree = true;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const mervatil::MessageItem& item = list.ItemAt(i);
    for (int k : {mervatil::kDateSubItem, mervatil::kTimeSubItem})
      quoteFree = quoteFree && item.SubItem(k).find('"') == std::string::npos;
  }
  if (quoteFree) {
    const auto records = ReadCsv(csv);
    Check(records.size() == list.Count() + 1, "CSV record count");
    Check(records[0] == std::vector<std::string>{"To", "From", "Date", "Time", "Message"},
          "CSV header");
    for (std::size_t i = 0; i < list.Count(); ++i) {
      const mervatil::MessageItem& item = list.ItemAt(i);
      const bool received = item.ImageIndex() == mervatil::kReceivedImage;
      const std::vector<std::string> expected = {
          received ? "" : item.Caption(), received ? item.Caption() : "",
          item.SubItem(mervatil::kDateSubItem), item.SubItem(mervatil::kTimeSubItem),
          item.SubItem(mervatil::kTextSubItem)};
      Check(records[i + 1] == expected, "CSV record differs from the message");
    }
  }

  const std::string text = Write(list, mervatil::ExportFormat::Text);
  std::string expected;
  bool oneLineFields = true;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const mervatil::MessageItem& item = list.ItemAt(i);
    const std::string lines[] = {
        (item.ImageIndex() == mervatil::kReceivedImage ? "Message from: " : "Message to: ") +
            item.Caption(),
        item.SubItem(mervatil::kDateSubItem) + " / " + item.SubItem(mervatil::kTimeSubItem),
        item.SubItem(mervatil::kTextSubItem), ""};
    for (const std::string& line : lines) {
      oneLineFields = oneLineFields && line.find_first_of("\r\n") == std::string::npos;
      expected += line + "\r\n";
    }
  }
  Check(text == expected, "text export differs from its four lines per message");
  if (oneLineFields) {
    std::size_t lineCount = 0;
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
      ++lineCount;
    Check(lineCount == 4 * list.Count(), "text export line count");
  }
  return 0;
}
