#pragma once

#include <string>
#include <string_view>

namespace mervatil::testing {

// The decoding steps done one after the other over the whole text, exactly as they read: cell
// text, 20 substitutions, 128 restorations, blank removal, blank cells back to blanks. Slow; the
// measure for the production decoder.
std::string DecodeLiterally(std::string_view bytes);

}  // namespace mervatil::testing
