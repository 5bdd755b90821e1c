/*
 * Maps command modes to panel choices, reads option numbers out of label text, and picks the
 * option marked when the panel opens.
 */
#include "listview/options_panel.h"

#include <charconv>

namespace mervatil {

OptionsChoice ChoiceFor(int commandMode) {
  switch (commandMode) {
    // Only modes 2 and 3 act. Any other mode, kNoCommand included, drops the choice.
    case 2:
      return OptionsChoice::Sort;
    case 3:
      return OptionsChoice::Export;
    default:
      return OptionsChoice::Drop;
  }
}

std::optional<int> ReadOptionNumber(std::string_view text) {
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  // One sign at most, then digits; from_chars takes a minus sign itself but no plus sign.
  const std::size_t sign = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  // The sign must be followed by a digit, so "+", "-" and "+-1" give nothing.
  if (text.size() <= sign || text[sign] < '0' || text[sign] > '9') return std::nullopt;
  // from_chars accepts a minus sign but not a plus sign, so only the plus is stripped.
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow, or anything left after the digits such as "2x" or "1 2", gives nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int OptionToMark(int storedOption) {
  // Negative values, kNoCommand included, mark option 0.
  return storedOption < 0 ? 0 : storedOption;
}

}  // namespace mervatil
