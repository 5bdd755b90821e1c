#pragma once

#include <string>
#include <string_view>

namespace mervatil {

// Names and filter words in every script, compared without regard to case. Letters of the
// Windows-1252 code page fold as CompareIgnoringCase folds them; every other letter as the
// system's Unicode tables map it to its small letter. Bytes that are not UTF-8 count as U+FFFD.

// The text (UTF-8) with every letter as its small letter: equal folded forms mean equal texts
// ignoring case, so the folded form can key a lookup.
std::string FoldUnicodeCase(std::string_view utf8);

// Whether part occurs in text (both UTF-8) ignoring case. An empty part occurs everywhere.
bool ContainsIgnoringUnicodeCase(std::string_view text, std::string_view part);

// Whether the Windows-1252 code page holds every character of the text (UTF-8).
bool FitsCp1252(std::string_view utf8);

}  // namespace mervatil
