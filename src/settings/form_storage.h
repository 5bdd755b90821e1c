#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ini_file.h"

namespace mervatil {

// Where the window stands, as the Windows placement record has it. showCmd: 1 normal,
// 2 minimised, 3 maximised. The rectangle is the normal (restored) one; right and bottom are
// exclusive.
struct WindowPlacement {
  int flags = 0;
  int showCmd = 1;
  int minX = -1, minY = -1, maxX = -1, maxY = -1;
  int left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const WindowPlacement&) const = default;
};

struct ScreenMetrics {
  int width = 0;
  int height = 0;
  int pixelsPerInch = 96;
};

// The window's values that outlive a session.
struct StoredProperties {
  std::string dirEditText;
  std::vector<std::string> contactLines;
  int optionsCheckedIndex = 0;
  std::string exportOptionCaption;
  std::string sortOptionCaption;

  bool operator==(const StoredProperties&) const = default;
};

// Decides what of the window goes into the settings file and what comes back from it. The window
// keeps the values; this class knows the keys, their order and their formats.
class FormStorage {
 public:
  static constexpr const char* kFileName = "ZIR_9210.ini";
  static constexpr const char* kSection = "Settings";

  FormStorage(std::filesystem::path iniPath, std::string section = kSection);

  // The placement to apply, or nullopt to keep the design position; props are updated in place.
  // Only the position is ever restored, never the size: the window cannot be resized. Reads
  // the file once. Never throws: a file that cannot be read restores nothing.
  std::optional<WindowPlacement> Restore(const WindowPlacement& present,
                                         const ScreenMetrics& screen,
                                         StoredProperties& props) const;

  // Writes everything; visible is false for a save at an accepted close and true for one at
  // destruction. The file is read once and replaced once, whole: on a failure (IoError naming
  // the file) it stays as it was.
  void Save(const WindowPlacement& placement, bool programMinimised, const ScreenMetrics& screen,
            bool visible, const StoredProperties& props);

  // Whether the last Save completed, so that the window saves again at destruction only when it
  // did not.
  bool SaveDone() const { return saveDone_; }

 private:
  std::optional<WindowPlacement> RestorePlacement(const IniText& text,
                                                  const WindowPlacement& present,
                                                  const ScreenMetrics& screen) const;
  void RestoreProperties(const IniText& text, StoredProperties& props) const;
  std::string ContactSection() const { return section_ + ".NumLB_Items"; }

  IniFile ini_;
  std::string section_;
  bool saveDone_ = false;
};

}  // namespace mervatil
