#include "settings/form_storage.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <exception>
#include <string_view>

#include "platform/errors.h"
#include "platform/text_case.h"

namespace mervatil {
namespace {

constexpr int kShowMinimised = 2;

// The window's own trimming: blanks and control characters at both ends.
std::string TrimText(std::string_view text) {
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::optional<int> AsInt(std::optional<long> value) {
  if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
  return static_cast<int>(*value);
}

// "MinMaxPos(1024x768)": positions depend on the screen they were taken on.
std::string ForScreen(std::string_view key, const ScreenMetrics& screen) {
  return std::string(key) + "(" + std::to_string(screen.width) + "x" +
         std::to_string(screen.height) + ")";
}

std::string FourNumbers(int a, int b, int c, int d) {
  return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
         std::to_string(d);
}

// Words separated by any run of blanks and commas.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(" ,", at)) != std::string_view::npos) {
    const std::size_t end = text.find_first_of(" ,", at);
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

int WordAsInt(const std::vector<std::string_view>& words, std::size_t index, int fallback) {
  if (index >= words.size()) return fallback;
  return AsInt(ParseIniInteger(words[index])).value_or(fallback);
}

// The digits of an item key ("Item12", any case), or nothing for another key.
std::optional<std::string_view> ItemNumber(std::string_view key) {
  if (key.size() <= 4 || !EqualsIgnoringCase(key.substr(0, 4), "item")) return std::nullopt;
  const std::string_view digits = key.substr(4);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return digits;
}

// Numeric order of digit strings of any length.
bool ComesBefore(std::string_view a, std::string_view b) {
  const auto significant = [](std::string_view d) {
    const std::size_t first = d.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : d.substr(first);
  };
  const std::string_view x = significant(a);
  const std::string_view y = significant(b);
  if (x.size() != y.size()) return x.size() < y.size();
  return x != y ? x < y : a < b;
}

// The contact lines of the list section, or nothing to keep the present ones. Count says how many
// items the list had, Item0 first; a Count that is no number, not above 0 or larger than the items
// there (an edited or damaged file) is not used, and every item key that is there is read instead,
// in the order of its number. Item keys beyond Count are read too: whatever is not read here would
// be gone after the next save, which writes the section anew.
std::optional<std::vector<std::string>> ContactLines(const IniText& text,
                                                     const std::string& section) {
  std::vector<std::string> itemKeys;
  for (std::string& key : text.Keys(section)) {
    if (ItemNumber(key)) itemKeys.push_back(std::move(key));
  }
  // The first of several keys of one name is the one that reads.
  std::stable_sort(itemKeys.begin(), itemKeys.end(),
                   [](const std::string& a, const std::string& b) {
                     return ComesBefore(*ItemNumber(a), *ItemNumber(b));
                   });
  itemKeys.erase(std::unique(itemKeys.begin(), itemKeys.end(),
                             [](const std::string& a, const std::string& b) {
                               return EqualsIgnoringCase(a, b);
                             }),
                 itemKeys.end());
  if (itemKeys.empty()) return std::nullopt;

  const std::optional<int> stored =
      AsInt(ParseIniInteger(TrimText(text.ReadString(section, "Count", ""))));
  const std::size_t count =
      stored && *stored > 0 && static_cast<std::size_t>(*stored) <= itemKeys.size()
          ? static_cast<std::size_t>(*stored)
          : 0;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i)
    lines.push_back(text.ReadString(section, "Item" + std::to_string(i), ""));
  for (const std::string& key : itemKeys) {
    // Item0 up to Count - 1 were read above, also when spelt in other capitals.
    const std::string_view digits = *ItemNumber(key);
    const bool canonical = digits == "0" || digits.front() != '0';
    if (canonical && digits.size() <= 9 && std::stoul(std::string(digits)) < count) continue;
    lines.push_back(text.ReadString(section, key, ""));
  }
  return lines;
}

}  // namespace

FormStorage::FormStorage(std::filesystem::path iniPath, std::string section)
    : ini_(std::move(iniPath)), section_(std::move(section)) {}

std::optional<WindowPlacement> FormStorage::Restore(const WindowPlacement& present,
                                                    const ScreenMetrics& screen,
                                                    StoredProperties& props) const {
  IniText text;
  try {
    text = ini_.Load();
  } catch (const IoError&) {
    return std::nullopt;
  }
  // A negative version marks a file whose contents must not be applied.
  if (text.ReadInteger(section_, "FormVersion").value_or(0) < 0) return std::nullopt;
  std::optional<WindowPlacement> placement = RestorePlacement(text, present, screen);
  RestoreProperties(text, props);
  return placement;
}

std::optional<WindowPlacement> FormStorage::RestorePlacement(const IniText& text,
                                                             const WindowPlacement& present,
                                                             const ScreenMetrics& screen) const {
  const auto positionText = [&](std::string_view key) {
    std::string value = text.ReadString(section_, ForScreen(key, screen), "");
    return value.empty() ? text.ReadString(section_, key, "") : value;
  };

  WindowPlacement placement = present;
  placement.flags = AsInt(text.ReadInteger(section_, "Flags")).value_or(present.flags);
  const std::string minMax = positionText("MinMaxPos");
  if (!minMax.empty()) {
    const std::vector<std::string_view> words = Words(minMax);
    placement.minX = WordAsInt(words, 0, 0);
    placement.minY = WordAsInt(words, 1, 0);
    placement.maxX = WordAsInt(words, 2, 0);
    placement.maxY = WordAsInt(words, 3, 0);
  }
  const std::string normal = positionText("NormPos");
  long long left = present.left;
  long long top = present.top;
  if (!normal.empty()) {
    const std::vector<std::string_view> words = Words(normal);
    left = WordAsInt(words, 0, present.left);
    top = WordAsInt(words, 1, present.top);
  }
  const long pixelsPerInch =
      text.ReadInteger(section_, "PixelsPerInch").value_or(screen.pixelsPerInch);
  // Positions taken at another pixel density would put the window somewhere else.
  if ((minMax.empty() && normal.empty()) || pixelsPerInch != screen.pixelsPerInch) {
    return std::nullopt;
  }

  // The size stays the present one: the window cannot be resized.
  const long long width = static_cast<long long>(present.right) - present.left;
  const long long height = static_cast<long long>(present.bottom) - present.top;
  if (width <= 0 || left + width > INT_MAX || top + height > INT_MAX) return std::nullopt;
  placement.left = static_cast<int>(left);
  placement.top = static_cast<int>(top);
  placement.right = static_cast<int>(left + width);
  placement.bottom = static_cast<int>(top + height);
  return placement;
}

void FormStorage::RestoreProperties(const IniText& text, StoredProperties& props) const {
  // A failure leaves the rest as it is; what was restored before stays.
  try {
    props.dirEditText = TrimText(text.ReadString(section_, "DirEdit_Text", props.dirEditText));

    if (std::optional<std::vector<std::string>> lines = ContactLines(text, ContactSection()))
      props.contactLines = std::move(*lines);

    if (const std::optional<std::string> index =
            text.ReadString(section_, "OptionsCheckbox_CheckedIndex")) {
      props.optionsCheckedIndex = AsInt(ParseIniInteger(*index)).value_or(0);
    }
    props.exportOptionCaption =
        TrimText(text.ReadString(section_, "ExportOptionLabel_Caption", props.exportOptionCaption));
    props.sortOptionCaption =
        TrimText(text.ReadString(section_, "SortOptionLabel_Caption", props.sortOptionCaption));
  } catch (const std::exception&) {
  }
}

void FormStorage::Save(const WindowPlacement& placement, bool programMinimised,
                       const ScreenMetrics& screen, bool visible, const StoredProperties& props) {
  saveDone_ = false;
  // The writes go to the lines in memory, in the order the file has always received them, and
  // reach the disk together: a save that fails or is cut short leaves the old file whole.
  IniText text = ini_.Load();
  text.WriteString(section_, "FormVersion", "0");
  text.WriteInteger(section_, "Flags", placement.flags);
  text.WriteInteger(section_, "ShowCmd", programMinimised ? kShowMinimised : placement.showCmd);
  text.WriteInteger(section_, "PixelsPerInch", screen.pixelsPerInch);
  const std::string minMax =
      FourNumbers(placement.minX, placement.minY, placement.maxX, placement.maxY);
  text.WriteString(section_, ForScreen("MinMaxPos", screen), minMax);
  text.WriteString(section_, "MinMaxPos", minMax);
  const std::string normal =
      FourNumbers(placement.left, placement.top, placement.right, placement.bottom);
  text.WriteString(section_, ForScreen("NormPos", screen), normal);
  text.WriteString(section_, "NormPos", normal);
  text.WriteString(section_, "Visible", visible ? "1" : "0");

  text.WriteString(section_, "DirEdit_Text", TrimText(props.dirEditText));
  // Written anew so that no lines of a longer list stay behind.
  const std::string contacts = ContactSection();
  text.EraseSection(contacts);
  if (!props.contactLines.empty()) {
    text.WriteInteger(contacts, "Count", static_cast<long>(props.contactLines.size()));
    for (std::size_t i = 0; i < props.contactLines.size(); ++i) {
      text.WriteString(contacts, "Item" + std::to_string(i), props.contactLines[i]);
    }
  }
  text.WriteInteger(section_, "OptionsCheckbox_CheckedIndex", props.optionsCheckedIndex);
  text.WriteString(section_, "ExportOptionLabel_Caption", TrimText(props.exportOptionCaption));
  text.WriteString(section_, "SortOptionLabel_Caption", TrimText(props.sortOptionCaption));
  ini_.Store(text);
  saveDone_ = true;
}

}  // namespace mervatil
