#pragma once

#include <string>
#include <string_view>

namespace mervatil {

// Replaces every occurrence of pattern, scanning left to right; occurrences do not overlap (the
// leftmost wins) and an inserted replacement is never scanned again. Case-sensitive, byte for
// byte. An empty pattern changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement);

}  // namespace mervatil
