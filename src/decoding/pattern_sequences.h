#pragma once

#include <array>
#include <string_view>

namespace mervatil {

using namespace std::string_view_literals;

// Where a pattern begins and ends relative to the cells of the bytes it stands for.
enum class PatternForm {
  WholeCells,       // first character of the first cell to the last closing blank
  FromBlankBefore,  // closing blank of the cell before, to before the last closing blank
  FromFirstChar,    // first character of the first cell, to before the last closing blank
  FromSecondChar,   // second character of the first cell, to before the last closing blank
  FromThirdChar,    // third character of the first cell, to before the last closing blank
};

// The file bytes behind each pattern of kSubstitutions, in the same order. A pattern that begins
// inside its first cell also matches other first bytes whose cells end the same way.
struct PatternSequence {
  std::string_view bytes;
  PatternForm form;
};

inline constexpr std::array<PatternSequence, 20> kPatternSequences = {{
    {"\x68\x3C\x00\x10\x68\x3C\x00\x10\x00\x00"sv, PatternForm::FromThirdChar},
    {"\x00\x00\x4B\x8E\x8D\x00\x06\x70\x0F\x00"sv, PatternForm::WholeCells},
    {"\x00\x00\x4B\x8E\x8D\x00\x04\x70\x0F\x00"sv, PatternForm::WholeCells},
    {"\x0E\x20\x29\x34\x18\x00\x10"sv, PatternForm::FromBlankBefore},
    {"\x10\x00\x00\x00\x00\x25\x3A\x00\x10"sv, PatternForm::FromBlankBefore},
    {"\x10\x04\x00\x00\x00\x25\x3A\x00\x10"sv, PatternForm::FromBlankBefore},
    {"\x91\x30"sv, PatternForm::FromBlankBefore},
    {"\x91\x34"sv, PatternForm::FromBlankBefore},
    {"\x91\x38"sv, PatternForm::FromBlankBefore},
    {"\x91\x3C"sv, PatternForm::FromBlankBefore},
    {"\x15\x00\x81\x38"sv, PatternForm::FromSecondChar},
    {"\x15\x00\x81\x0C"sv, PatternForm::FromSecondChar},
    {"\x04\x89\x14"sv, PatternForm::FromBlankBefore},
    {"\xE0\x00\x30"sv, PatternForm::FromBlankBefore},
    {"\xE0\x00\x34"sv, PatternForm::FromBlankBefore},
    {"\xE0\x00\x38"sv, PatternForm::FromBlankBefore},
    {"\x04\x00\x00\x00\x1E\x3A\x00\x10\x63\x00\x00\x10\x00\x00\x00\x00\x1F\x3A\x00\x10\x00\x00"
     "\x00\x00\x66\x00\x00"sv,
     PatternForm::FromBlankBefore},
    {"\x00\x00\xA0\x05\x00\x00\x00\x00\x00\x00\x02\x0F\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
     "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"sv,
     PatternForm::FromBlankBefore},
    {"\x00\x00\x00\x00\x00\x00\x02\x0F\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
     "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"sv,
     PatternForm::FromThirdChar},
    {"\xA2\x56\x00\x10\x3E\x01\x00\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00"sv,
     PatternForm::FromFirstChar},
}};

}  // namespace mervatil
