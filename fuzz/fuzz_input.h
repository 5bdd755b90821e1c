#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mervatil::fuzz {

// Takes a fuzz input apart into small numbers and texts.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  bool Empty() const { return rest_.empty(); }
  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }
  // A text up to the next byte 0 (or the end), at most maxLength long.
  std::string Text(std::size_t maxLength = 64) {
    std::size_t end = rest_.find('\0');
    if (end == std::string_view::npos) end = rest_.size();
    end = std::min(end, maxLength);
    std::string text(rest_.substr(0, end));
    rest_.remove_prefix(std::min(rest_.size(), end + 1));
    return text;
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// Stops the fuzzer with a message when a property does not hold.
[[noreturn]] void Fail(const char* what);
inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

}  // namespace mervatil::fuzz
