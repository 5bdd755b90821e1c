/*
 * Builds the name prefix of a target's temporary files. It also visits each file in the target's
 * folder whose name is that prefix plus exactly six ASCII letters or digits. A name of any other
 * length, or with any other character in those six places, is passed over.
 */
#include "platform/temporary_file_name.h"

#include <system_error>

#include "platform/system_path.h"

namespace mervatil {
namespace {

namespace fs = std::filesystem;

// Room for the prefix and the suffix in a name of at most 255 bytes or UTF-16 units.
constexpr std::size_t kLongestNamePart = 200;
constexpr std::string_view kMark = ".mervatil-tmp.";
constexpr std::size_t kSuffixLength = 6;

bool IsSuffixCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string TemporaryNamePrefix(const fs::path& target) {
  std::string name = PathText(target.filename());
  if (name.size() > kLongestNamePart) {
    // The cut moves back past UTF-8 continuation bytes so that it falls at a character's start. If
    // byte 200 continues a two-byte character, end stops at 199 and the name keeps 199 bytes.
    std::size_t end = kLongestNamePart;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
  }
  return "." + name + std::string(kMark);
}

void ForEachTemporaryFileOf(const fs::path& target,
                            const std::function<void(const fs::path&)>& visit) {
  const std::string prefix = TemporaryNamePrefix(target);
  // An empty parent means the current folder. A folder that cannot be opened, or an error while
  // reading it, ends the walk quietly.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code error;
  fs::directory_iterator entry(folder, error);
  for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
    const std::string name = PathText(entry->path().filename());
    if (name.size() != prefix.size() + kSuffixLength || name.compare(0, prefix.size(), prefix) != 0)
      continue;
    bool suffix = true;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
      suffix = suffix && IsSuffixCharacter(name[i]);
    if (suffix) visit(entry->path());
  }
}

}  // namespace mervatil
