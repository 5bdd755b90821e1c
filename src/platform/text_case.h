#pragma once

#include <string>
#include <string_view>

namespace mervatil {

// Comparisons without regard to case over Windows-1252 text: the letters A-Z and the accented
// capitals of the code page (including Š, Œ, Ž and Ÿ) count as their small letters.
int CompareIgnoringCase(std::string_view a, std::string_view b);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The text with every letter as its small letter: two texts are equal ignoring case exactly when
// their folded forms are equal, so the folded form can key a lookup.
std::string FoldCase(std::string_view text);

}  // namespace mervatil
