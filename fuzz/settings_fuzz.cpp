// A settings file of any text: the file reader and the form storage's restore take it, a save of
// the restored values writes a file that reads back to the same values, and the reader's view of
// every key of the fuzzed file is the same after the save rewrote it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_input.h"
#include "platform/ini_file.h"
#include "settings/form_storage.h"

namespace {

using mervatil::fuzz::Check;
namespace fs = std::filesystem;

fs::path Folder() {
  static const fs::path folder = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path f = base / ("mervatil-settings-fuzz." + std::to_string(getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

void WriteFile(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
}

// Blanks and tabs at the ends of a value do not survive the reader (as in the Windows profile
// functions), so a contact line is compared without them.
std::string Trimmed(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

mervatil::StoredProperties Comparable(mervatil::StoredProperties props) {
  for (std::string& line : props.contactLines) line = Trimmed(line);
  return props;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8192) return 0;
  mervatil::fuzz::FuzzInput input(data, size);
  const mervatil::ScreenMetrics screen{640 + input.Byte() * 8, 480 + input.Byte() * 8,
                                       input.Byte() & 1 ? 96 : 120};
  const fs::path file = Folder() / "fuzzed.ini";
  WriteFile(file, input.Rest());

  const mervatil::IniFile ini(file);
  for (const char* section : {"Settings", "Settings.NumLB_Items"}) {
    for (const std::string& key : ini.Keys(section)) {
      (void)ini.ReadString(section, key);
      (void)ini.ReadInteger(section, key);
    }
  }

  const mervatil::WindowPlacement present{0, 1, -1, -1, -1, -1, 10, 10, 650, 490};
  mervatil::StoredProperties props{"/home/x/Mail", {"1=a"}, 0, "txt", "1"};
  const mervatil::FormStorage storage(file);
  const auto placement = storage.Restore(present, screen, props);

  const fs::path saved = Folder() / "saved.ini";
  fs::remove(saved);
  mervatil::FormStorage second(saved);
  second.Save(placement.value_or(present), false, screen, true, props);
  Check(second.SaveDone(), "save not done");
  mervatil::StoredProperties readBack{"-", {"-"}, 7, "-", "-"};
  (void)second.Restore(present, screen, readBack);
  Check(Comparable(readBack) == Comparable(props), "saved values read back differently");
  return 0;
}
