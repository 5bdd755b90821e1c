// Field extraction from any decoded text, and from the decoded text of any bytes.
#include <cstdint>
#include <string>

#include "decoding/message_decoder.h"
#include "decoding/message_fields.h"
#include "decoding/substitution_table.h"
#include "fuzz_input.h"

namespace {

void CheckRecord(const mervatil::TMessageRecord& record, std::string_view decoded) {
  using mervatil::fuzz::Check;
  Check(record.Kind <= mervatil::kSent, "kind out of range");
  // A record may be judged no SMS only when the text holds neither direction token.
  if (record.Kind == mervatil::kNotSms) {
    Check(record.Phone.empty() && record.Text.empty(), "fields of something that is no SMS");
    Check(decoded.find(mervatil::kSentToken) == std::string_view::npos &&
              decoded.find(mervatil::kReceivedToken) == std::string_view::npos,
          "a direction token was missed");
  }
  Check(record.Phone.find('-') == std::string::npos, "a dash stayed in the number");
  Check(!record.DateTime, "a date-time without a file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The raw bytes are read as text directly and again after decoding, so the field reader sees
  // both kinds of input.
  CheckRecord(mervatil::ReadMessageFields(text, "fuzz"), text);
  const std::string decoded = mervatil::DecodeMessageBytes(text);
  CheckRecord(mervatil::ReadMessageFields(decoded, "fuzz"), decoded);
  return 0;
}
