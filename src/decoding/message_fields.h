#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/local_date_time.h"

namespace mervatil {

// What one message file holds.
struct TMessageRecord {
  std::uint8_t Kind = 0;                  // 0: not an SMS, 1: received, 2: sent
  std::optional<LocalDateTime> DateTime;  // the file's last-write time; set when Kind is not 0
  std::string Phone;                      // number or address of the other party, without "-"
  std::string Text;                       // the message text, perhaps with an error note in front
};

inline constexpr std::uint8_t kNotSms = 0;
inline constexpr std::uint8_t kReceived = 1;
inline constexpr std::uint8_t kSent = 2;

// Decodes the file and reads its record. Throws IoError when the file cannot be read and
// ConversionError when its time stamp is no valid date.
TMessageRecord ExtractMessageFields(const std::filesystem::path& path);

// The fields that come from a decoded text (all but DateTime). pathText is the file's path as it
// appears in the error note.
TMessageRecord ReadMessageFields(std::string_view decoded, std::string_view pathText);

}  // namespace mervatil
