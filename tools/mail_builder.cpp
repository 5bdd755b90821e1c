#include "mail_builder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "decoding/message_decoder.h"
#include "decoding/message_fields.h"

namespace mervatil::samples {
namespace {

using namespace std::string_view_literals;

constexpr auto kSentMarker = "\x00\x00\x4B\x8E\x8D\x00\x06\x70\x0F\x00"sv;
constexpr auto kReceivedMarker = "\x00\x00\x4B\x8E\x8D\x00\x04\x70\x0F\x00"sv;
constexpr auto kNumberStart = "\x05\x91\x30"sv;
// The control byte right behind the number ends it for the reader.
constexpr auto kNumberEnd = "\x00\x07"sv;
// The reader skips the first character behind the start and then any bare digits, so a control
// byte of two decimal digits stands in front of the text; its value does not matter.
constexpr auto kTextStart = "\x10\x00\x00\x00\x00\x25\x3A\x00\x10\x18"sv;
constexpr auto kTextEnd = "\x0E\x20\x29\x34\x18\x00\x10\x03"sv;

// Made-up bytes in the manner of the store's file header and trailing record data. Fixed, so that
// rebuilt files compare equal, and chosen to form no marker with their neighbours.
constexpr auto kStoreHeader =
    "\x37\x00\x00\x10\x6D\x00\x00\x10\x00\x00\x00\x00\x5A\xC4\x1F\x8B"
    "\x1C\x00\x00\x00\x02\x00\x00\x00\x48\x01\x00\x00"sv;
constexpr auto kStoreTrailer =
    "\x00\x00\x00\x00\x01\x00\x00\x00\x10\x27\x00\x00\xC0\x7F\x3A\x1B"
    "\x4E\x01\x00\x00\x00\x00\x00\x00"sv;

// Bytes outside printable ASCII as \xNN, so that a mismatch report stays readable in a terminal.
std::string Printable(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out;
}

void AddMismatch(std::string& report, std::string_view field, std::string_view intended,
                 std::string_view decoded) {
  if (intended == decoded) return;
  report += std::string(field) + ": intended \"" + Printable(intended) + "\", decoded \"" +
            Printable(decoded) + "\"\n";
}

}  // namespace

std::string BuildSmsBytes(const SmsContent& sms) {
  std::string bytes;
  if (sms.storeFiller) bytes += kStoreHeader;
  bytes += sms.direction == Direction::Sent ? kSentMarker : kReceivedMarker;
  bytes += kNumberStart;
  bytes += sms.number;
  bytes += kNumberEnd;
  bytes += kTextStart;
  bytes += sms.text;
  bytes += kTextEnd;
  if (sms.storeFiller) bytes += kStoreTrailer;
  return bytes;
}

std::string SmsMismatch(std::string_view bytes, const SmsContent& sms) {
  const TMessageRecord record = ReadMessageFields(DecodeMessageBytes(bytes), "(built bytes)");
  const std::uint8_t kind = sms.direction == Direction::Sent ? kSent : kReceived;
  std::string phone = sms.number;
  std::erase(phone, '-');

  std::string report;
  AddMismatch(report, "kind", std::to_string(kind), std::to_string(record.Kind));
  AddMismatch(report, "number", phone, record.Phone);
  AddMismatch(report, "text", sms.text, record.Text);
  return report;
}

}  // namespace mervatil::samples
