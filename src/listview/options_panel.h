#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mervatil {

inline constexpr std::array<const char*, 4> kSortOptionTexts = {
    "Date & Time (in & out mixed)", "Phone number (in & out mixed)", "In / out, then date & time",
    "In / out, then phone number"};
inline constexpr const char* kOptionsPanelTitle = "Sort Options:";
inline constexpr int kNoCommand = -1;

// What a choice on the options panel does: the panel answers the command button pressed last.
enum class OptionsChoice { Sort, Export, Drop };
OptionsChoice ChoiceFor(int commandMode);

// An option number as the hidden option labels carry it: a whole number in decimal with an
// optional sign, blanks and control characters around it dropped ("+1", " 2 "). The one reading
// of the labels everywhere: the window's option fields, the panel and the sort.
std::optional<int> ReadOptionNumber(std::string_view text);

// The option to mark when the panel opens: the stored one, the first for a negative value.
int OptionToMark(int storedOption);

}  // namespace mervatil
