#include "decoding/message_fields.h"

#include <algorithm>
#include <new>

#include "decoding/message_decoder.h"
#include "decoding/substitution_table.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/system_path.h"

namespace mervatil {
namespace {

constexpr char kGrave = '`';
constexpr char kAcute = '\xB4';

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

void RemoveAll(std::string& text, char c) {
  std::erase(text, c);
}

}  // namespace

TMessageRecord ReadMessageFields(std::string_view decoded, std::string_view pathText) {
  TMessageRecord record;
  const auto contains = [](std::string_view text, std::string_view what) {
    return text.find(what) != std::string_view::npos;
  };
  if (contains(decoded, kSentToken)) record.Kind = kSent;
  if (contains(decoded, kReceivedToken)) record.Kind = kReceived;
  if (record.Kind == kNotSms) return record;

  // Positions count from 1 here; 0 means "not found".
  const auto position = [&](std::string_view what) -> std::size_t {
    const std::size_t at = decoded.find(what);
    return at == std::string_view::npos ? 0 : at + 1;
  };
  const std::size_t start = position(kTextStartToken) + 3;
  const std::size_t end = position(kTextEndToken);
  if (end <= start) return record;

  std::string text(decoded.substr(start - 1, end - start));
  const auto firstNonDigit = std::find_if_not(text.begin(), text.end(), IsDigit);
  if (firstNonDigit == text.end()) {
    text = "Error in message text extraction";
  } else {
    text.erase(text.begin(), firstNonDigit);
  }
  RemoveAll(text, kGrave);
  RemoveAll(text, kAcute);
  record.Text = std::move(text);

  std::string_view rest = decoded;
  for (std::size_t at; (at = rest.find(kPhoneToken)) != std::string_view::npos;)
    rest.remove_prefix(at + kPhoneToken.size());
  std::string phone(rest);
  // A digit of the message stands behind a grave accent; any other digit is a control byte and
  // ends the number.
  for (std::size_t i = 1; i < phone.size(); ++i) {
    if (IsDigit(phone[i]) && phone[i - 1] != kGrave) phone[i] = '!';
  }
  RemoveAll(phone, kGrave);
  RemoveAll(phone, kAcute);
  if (const std::size_t bang = phone.find('!'); bang != std::string::npos) phone.erase(bang);
  RemoveAll(phone, '-');
  record.Phone = std::move(phone);

  if (contains(record.Phone, "*S*M*S") || record.Phone.size() < 3) {
    record.Text = "Error in file " + std::string(pathText) + "\r\n" + record.Text;
  }
  return record;
}

TMessageRecord ExtractMessageFields(const std::filesystem::path& path) {
  // One opening of the file gives its bytes and its time stamp.
  const FileContents file = ReadFileContents(path);
  std::string text;
  try {
    text = DecodeMessageBytes(file.bytes);
  } catch (const std::bad_alloc&) {
    // A decoded text that does not fit in memory fails as bytes that do not: named, like any
    // other unreadable file.
    throw FileTooLargeError(PathText(path));
  }
  // The note is Windows-1252 text like the message it heads.
  TMessageRecord record = ReadMessageFields(text, NativePathToCp1252(PathText(path)));
  if (record.Kind != kNotSms) record.DateTime = LocalFileTime(file.lastWrite, PathText(path));
  return record;
}

}  // namespace mervatil
