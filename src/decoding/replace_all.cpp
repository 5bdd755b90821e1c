/*
 * Builds the result in one left-to-right pass, copying each stretch between hits and then the
 * replacement into a new string, so that the input view is never changed.
 */
#include "decoding/replace_all.h"

namespace mervatil {

std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement) {
  if (pattern.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t hit; (hit = text.find(pattern, from)) != std::string_view::npos;) {
    result.append(text, from, hit - from);
    result.append(replacement);
    // Scanning resumes after the whole hit, so hits never overlap: "aaa" with pattern "aa" and
    // replacement "b" gives "ba".
    from = hit + pattern.size();
  }
  result.append(text, from);
  return result;
}

}  // namespace mervatil
