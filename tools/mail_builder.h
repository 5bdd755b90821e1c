#pragma once

#include <string>
#include <string_view>

namespace mervatil::samples {

enum class Direction { Received, Sent };

// What one SMS file should hold.
struct SmsContent {
  Direction direction = Direction::Received;
  std::string number;  // printable ASCII such as "+49-000-12345"; the reader drops the "-"
  std::string text;    // Windows-1252 bytes, not empty
  bool storeFiller =
      false;  // wrap the record in made-up header and trailer bytes, as real files are
};

// The bytes of an SMS file holding sms. Does not check that they decode back to sms: a text can
// hold byte sequences the decoder takes for markers; SmsMismatch tells.
std::string BuildSmsBytes(const SmsContent& sms);

// Empty when the core reads bytes as sms (kind, number without "-", text); otherwise one line per
// field that differs, with the intended and the decoded value.
std::string SmsMismatch(std::string_view bytes, const SmsContent& sms);

}  // namespace mervatil::samples
