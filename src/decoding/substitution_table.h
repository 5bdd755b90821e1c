/*
 * Holds the tokens and the table of marker substitutions that turn transcribed cell text into
 * searchable markers. kPatternSequences and kTriggerPairs refer to these entries by their
 * position, so an entry moved or added here must move or be added in both of them too. The tokens
 * are what ReadMessageFields later searches the decoded text for.
 */
#pragma once

#include <array>
#include <string_view>

namespace mervatil {

// One step of the marker substitution: every occurrence of pattern in the cell text becomes
// replacement.
struct Substitution {
  std::string_view pattern;
  // An empty replacement deletes every occurrence of the pattern.
  std::string_view replacement;
};

// ReadMessageFields tests this token before kReceivedToken, so a text that holds both is read as
// received.
inline constexpr std::string_view kSentToken = "*S*M*S*o*u*t*";
inline constexpr std::string_view kReceivedToken = "*S*M*S*i*n*";
// ReadMessageFields takes the text from one byte after this token: for "[[x5Hi]]" that is "5Hi",
// and its leading digits are then dropped, which leaves "Hi".
inline constexpr std::string_view kTextStartToken = "[[";
inline constexpr std::string_view kTextEndToken = "]]";
// The phone number is read after the last occurrence of this token, so several phone markers from
// the table below leave only the final one in effect.
inline constexpr std::string_view kPhoneToken = "*T*e*l*";
inline constexpr std::string_view kContactToken = "*C*O*N*T*A*C*T*";
// This token also appears inside the pattern of entry 3, which must already contain it when that
// entry is applied.
inline constexpr std::string_view kBlankCell = "B*L*A*N*K";

// Applied in this order. \xB4 is the acute accent that closes a digit cell.
inline constexpr std::array<Substitution, 20> kSubstitutions = {{
    {"h   <   0  16   h   <   0  16   0   0", ""},
    {"  0   0   K 142 141   0   6   p  15   0 ", kSentToken},
    {"  0   0   K 142 141   0   4   p  15   0 ", kReceivedToken},
    {"  14 B*L*A*N*K   ) `4\xB4  24   0  16", kTextEndToken},
    {"  16   0   0   0   0   %   :   0  16", kTextStartToken},
    {"  16   4   0   0   0   %   :   0  16", kTextStartToken},
    {" 145 `0\xB4", kPhoneToken},
    {" 145 `4\xB4", kPhoneToken},
    {" 145 `8\xB4", kPhoneToken},
    {" 145   <", kPhoneToken},
    {"21   0 129 `8\xB4", kPhoneToken},
    {"21   0 129  12", kPhoneToken},
    {"   4 137  20", kPhoneToken},
    {" 224   0 `0\xB4", kContactToken},
    {" 224   0 `4\xB4", kContactToken},
    {" 224   0 `8\xB4", kContactToken},
    {"   4   0   0   0  30   :   0  16   c   0   0  16   0   0   0   0  31   :   0  16   0   0"
     "   0   0   f   0   0",
     ""},
    {"   0   0 160   5   0   0   0   0   0   0   2  15   0   0   0   0   0   0   0   0   0   0"
     "   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0",
     ""},
    {"0   0   0   0   0   0   2  15   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0"
     "   0   0   0   0   0   0   0   0   0   0   0   0",
     ""},
    {"162   V   0  16   >   1   0   0   0   0   0 255 255 255 255 255 255 255 255   0", ""},
}};

}  // namespace mervatil
