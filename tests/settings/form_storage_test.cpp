/*
 * Tests FormStorage, which saves a window placement and a form's stored properties into an INI
 * file and restores them. The fixture owns a temporary folder, the settings file path inside it,
 * and a storage bound to that path. Its helpers save with the design placement on a fixed
 * 1024x768, 96-pixels-per-inch screen, and restore onto a copy of chosen properties. The saving
 * tests check key order and encoding, show command, visibility, rewriting of the contact section
 * and error reports. On POSIX they also check that a killed or disk-full save leaves a whole file.
 * The restoring tests check trimming, damaged values and how a position is chosen by screen, pixel
 * density and version.
 */
#include "settings/form_storage.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "posix_only.h"
#include "temp_folder.h"

namespace mervatil {

// gtest finds this printer by argument-dependent lookup, so it must stay in StoredProperties'
// namespace and not in the anonymous one. It makes failed struct comparisons readable.
void PrintTo(const StoredProperties& props, std::ostream* out) {
  *out << "{dir \"" << props.dirEditText << "\", contacts";
  for (const std::string& line : props.contactLines) *out << " \"" << line << "\"";
  *out << ", index " << props.optionsCheckedIndex << ", export \"" << props.exportOptionCaption
       << "\", sort \"" << props.sortOptionCaption << "\"}";
}

namespace {

namespace fs = std::filesystem;

// Matches the written keys MinMaxPos(1024x768), NormPos(1024x768) and PixelsPerInch=96.
constexpr ScreenMetrics kScreen{1024, 768, 96};

// The window as designed: 640 x 480 at 100, 50.
WindowPlacement DesignPlacement() {
  // Right and bottom lie 640 and 480 beyond left and top. The restoring tests measure size from
  // these numbers: a restored left of 5 gives a right of 645.
  WindowPlacement placement;
  placement.left = 100;
  placement.top = 50;
  placement.right = 740;
  placement.bottom = 530;
  return placement;
}

// Stands for what the form shows before a restore, so a test can tell which fields Restore left
// alone.
StoredProperties PresentProperties() {
  return {"present folder", {"present=line"}, 1, "present export", "present sort"};
}

std::string Describe(const std::optional<WindowPlacement>& placement) {
  // Restore returns no placement when the window should keep its design position.
  if (!placement) return "design position";
  const WindowPlacement& p = *placement;
  return "flags " + std::to_string(p.flags) + " show " + std::to_string(p.showCmd) + " minmax " +
         std::to_string(p.minX) + "," + std::to_string(p.minY) + "," + std::to_string(p.maxX) +
         "," + std::to_string(p.maxY) + " rect " + std::to_string(p.left) + "," +
         std::to_string(p.top) + "," + std::to_string(p.right) + "," + std::to_string(p.bottom);
}

class FormStorageFixture : public ::testing::Test {
 protected:
  void Put(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Bytes() const { return ReadFileBytes(path_); }

  void Save(const StoredProperties& props, const WindowPlacement& placement = DesignPlacement()) {
    storage_.Save(placement, false, kScreen, false, props);
  }
  // The properties are taken by value, so the caller's copy is untouched. Restore overwrites only
  // what the file holds, and the result mixes stored and present fields.
  StoredProperties Restored(StoredProperties props = PresentProperties()) const {
    storage_.Restore(DesignPlacement(), kScreen, props);
    return props;
  }

  // Declared first on purpose: members are built in declaration order, and path_ and storage_ both
  // need the folder.
  testing::TempFolder temp_;
  fs::path path_ = temp_ / FormStorage::kFileName;
  FormStorage storage_{path_};
};

using FormSaving = FormStorageFixture;
using FormRestoring = FormStorageFixture;

TEST_F(FormSaving, FirstSaveWritesTheKeysInTheirOrder) {
  WindowPlacement placement;
  placement.flags = 2;
  placement.showCmd = 3;
  placement.maxX = placement.maxY = -4;
  placement.left = 10;
  placement.top = 20;
  placement.right = 650;
  placement.bottom = 500;
  // Leading and trailing spaces, tabs and line breaks are trimmed from the folder and the caption.
  // The quotes in an item are doubled on writing.
  storage_.Save(
      placement, false, kScreen, false,
      {" \tC:\\Nokia\\Mail  ", {"+491711234567=Anna", "\"quoted\""}, 2, " Text\r\n", "Date"});
  EXPECT_TRUE(storage_.SaveDone());
  // Each position goes under the key for this screen and under the plain key. The lines end in CR
  // LF. minX and minY keep their default of -1.
  EXPECT_EQ(Bytes(),
            "[Settings]\r\n"
            "FormVersion=0\r\n"
            "Flags=2\r\n"
            "ShowCmd=3\r\n"
            "PixelsPerInch=96\r\n"
            "MinMaxPos(1024x768)=-1,-1,-4,-4\r\n"
            "MinMaxPos=-1,-1,-4,-4\r\n"
            "NormPos(1024x768)=10,20,650,500\r\n"
            "NormPos=10,20,650,500\r\n"
            "Visible=0\r\n"
            "DirEdit_Text=C:\\Nokia\\Mail\r\n"
            "OptionsCheckbox_CheckedIndex=2\r\n"
            "ExportOptionLabel_Caption=Text\r\n"
            "SortOptionLabel_Caption=Date\r\n"
            "[Settings.NumLB_Items]\r\n"
            "Count=2\r\n"
            "Item0=+491711234567=Anna\r\n"
            "Item1=\"\"quoted\"\"\r\n");
}

TEST_F(FormSaving, WritesMinimisedWhenTheProgramIsMinimisedAndVisibleAsTold) {
  struct Case {
    int showCmd;
    bool programMinimised;
    bool visible;
    const char* expectedShowCmd;
    const char* expectedVisible;
  };
  // When the program is minimised, ShowCmd is written as 2 whatever the placement says. Visible
  // follows the flag passed in, not the show command.
  for (const Case& c : {Case{1, false, false, "1", "0"}, Case{3, false, true, "3", "1"},
                        Case{2, false, false, "2", "0"}, Case{1, true, true, "2", "1"},
                        Case{3, true, false, "2", "0"}}) {
    SCOPED_TRACE(std::to_string(c.showCmd) + (c.programMinimised ? " minimised" : ""));
    WindowPlacement placement = DesignPlacement();
    placement.showCmd = c.showCmd;
    storage_.Save(placement, c.programMinimised, kScreen, c.visible, PresentProperties());
    const IniFile ini(path_);
    EXPECT_EQ(ini.ReadString("Settings", "ShowCmd"), c.expectedShowCmd);
    EXPECT_EQ(ini.ReadString("Settings", "Visible"), c.expectedVisible);
  }
}

TEST_F(FormSaving, WritesTheContactListAnewAndLeavesItOutWhenEmpty) {
  Save({"f", {"a", "b", "c"}, 0, "", ""});
  // The shorter save leaves only Count and Item0, because the section is written anew rather than
  // merged with the earlier three items.
  Save({"f", {"z"}, 0, "", ""});
  const IniFile ini(path_);
  EXPECT_EQ(ini.Keys("Settings.NumLB_Items"), (std::vector<std::string>{"Count", "Item0"}));
  EXPECT_EQ(Restored().contactLines, std::vector<std::string>{"z"});

  // An empty list drops the section, and Restore then keeps the present contact lines.
  Save({"f", {}, 0, "", ""});
  EXPECT_FALSE(ini.SectionExists("Settings.NumLB_Items"));
  EXPECT_EQ(Restored().contactLines, PresentProperties().contactLines);
}

TEST_F(FormSaving, ThrowsIoErrorNamingTheFileAndReportsTheSaveUndone) {
  Save(PresentProperties());
  ASSERT_TRUE(storage_.SaveDone());

  // The missing folder is never created, so the save must fail.
  const fs::path unreachable = temp_ / "missing" / FormStorage::kFileName;
  FormStorage storage(unreachable);
  try {
    storage.Save(DesignPlacement(), false, kScreen, true, PresentProperties());
    FAIL() << "saved into a missing folder";
  } catch (const IoError& error) {
    EXPECT_EQ(error.path(), unreachable.string());
  }
  // SaveDone is tracked per object: storage_ above reports true, while this storage, whose save
  // failed, reports false.
  EXPECT_FALSE(storage.SaveDone());
}

#ifndef _WIN32
StoredProperties ContactsNamed(const std::string& name, int count) {
  // Many contact lines make the file large enough for a kill to land in the middle of a write.
  StoredProperties props{"/home/" + name + "/Mail", {}, 1, "0", "1"};
  for (int i = 0; i < count; ++i) props.contactLines.push_back(std::to_string(i) + "=" + name);
  return props;
}

// A save ended at any moment leaves either the old file or the new one, whole.
TEST_F(FormSaving, AProcessKilledWhileSavingLeavesACompleteFile) {
  const StoredProperties oldProps = ContactsNamed("old", 3000);
  const StoredProperties newProps = ContactsNamed("new", 3000);
  testing::TempFolder other;
  // A save in a second folder gives the exact bytes a complete new save produces.
  FormStorage reference(other / FormStorage::kFileName);
  reference.Save(DesignPlacement(), false, kScreen, false, newProps);
  const std::string newBytes = ReadFileBytes(other / FormStorage::kFileName);
  Save(oldProps);
  const std::string oldBytes = Bytes();

  // A fixed seed makes the kill delays repeat from run to run.
  std::mt19937 random(3);
  for (int round = 0; round < 15; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Alternating between the old and new properties means every interrupted save was replacing
      // a whole file of the other kind. A failed save exits with 3, and the check below then
      // rejects it.
      for (int i = 0;; ++i) {
        try {
          storage_.Save(DesignPlacement(), false, kScreen, false, i % 2 ? oldProps : newProps);
        } catch (...) {
          ::_exit(3);
        }
      }
    }
    // The delay is 0 to 30 ms, so kills land at varied points of a save.
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";
    const std::string bytes = Bytes();
    ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
        << "round " << round << ": " << bytes.size() << " bytes, neither the old nor the new file";
  }
}

// A disk that fills up during the save: the file size limit makes every write beyond it fail
// as a full disk would.
TEST_F(FormSaving, ASaveThatRunsOutOfDiskLeavesTheOldFileWhole) {
  Save(ContactsNamed("old", 10));
  const std::string oldBytes = Bytes();
  // The old file must fit under the 4096-byte limit set in the child, so only the much larger new
  // save crosses it.
  ASSERT_LT(oldBytes.size(), 4096u);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With SIGXFSZ ignored, a write beyond the limit fails with EFBIG instead of killing the
    // child.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, RLIM_INFINITY};
    // Exit code 4 means the limit could not be set; the parent then fails, since it accepts only
    // 0.
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(4);
    try {
      storage_.Save(DesignPlacement(), false, kScreen, false, ContactsNamed("new", 2000));
    } catch (const IoError& error) {
      const bool named = error.path() == path_.string() &&
                         std::string(error.what()).find(path_.string()) != std::string::npos;
      ::_exit(!named ? 2 : storage_.SaveDone() ? 5 : error.code().value() == EFBIG ? 0 : 6);
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved past the limit, 2: error does not name the "
                                       "file, 5: save reported done, 6: another error";
  // The old file must survive byte for byte, although the child was not killed.
  EXPECT_EQ(Bytes(), oldBytes);
  // No half-written file stays beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp_.path()), fs::directory_iterator()), 1);
}

TEST_F(FormSaving, ThrowsIoErrorForAReadOnlyFolder) {
  // Root ignores permission bits, so the save would succeed and the test would prove nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  ::chmod(temp_.path().c_str(), 0555);
  try {
    Save(PresentProperties());
    // ADD_FAILURE rather than FAIL, so the test goes on and gives the folder its write permission
    // back.
    ADD_FAILURE() << "saved into a read-only folder";
  } catch (const IoError& error) {
    EXPECT_EQ(error.path(), path_.string());
  }
  EXPECT_FALSE(storage_.SaveDone());
  ::chmod(temp_.path().c_str(), 0755);
}
#else
// On Windows these names are still registered, each with the reason it needs POSIX.
MERVATIL_POSIX_ONLY_TEST_F(FormSaving, AProcessKilledWhileSavingLeavesACompleteFile,
                           "fork and kill")
MERVATIL_POSIX_ONLY_TEST_F(FormSaving, ASaveThatRunsOutOfDiskLeavesTheOldFileWhole,
                           "fork and setrlimit")
MERVATIL_POSIX_ONLY_TEST_F(FormSaving, ThrowsIoErrorForAReadOnlyFolder,
                           "permission bits that stop a process")
#endif

TEST_F(FormRestoring, GivesTheSavedPropertiesBackTrimmed) {
  const std::string longFolder(1100, 'd');
  Save({longFolder, {"\"Anna\"", "  0171=Bob", "'x'"}, 3, "\x01 Text ", "Date\t"});
  // The 1100-character folder comes back cut to 1023. Leading spaces, the leading control byte and
  // the trailing tab are trimmed, but the quotes inside items are kept.
  EXPECT_EQ(Restored(),
            (StoredProperties{
                std::string(1023, 'd'), {"\"Anna\"", "0171=Bob", "'x'"}, 3, "Text", "Date"}));

  Save({" \t C:\\Mail \t", {"a"}, 0, "", ""});
  EXPECT_EQ(Restored().dirEditText, "C:\\Mail");
}

TEST_F(FormRestoring, TakesValuesAsTheWindowWouldHaveThem) {
  // The folder loses its surrounding quotes, then its control byte and spaces. A non-numeric
  // CheckedIndex becomes 0, and an empty caption overrides the present one, while the missing
  // export caption keeps it. Count is read as 2 once trimmed.
  Put("[Settings]\r\n"
      "DirEdit_Text=\" \x02 padded in quotes  \"\r\n"
      "OptionsCheckbox_CheckedIndex=second\r\n"
      "SortOptionLabel_Caption=\r\n"
      "[Settings.NumLB_Items]\r\n"
      "Count= \x01"
      "2 \r\n"
      "Item0=a\r\n"
      "Item2=c\r\n");
  // Within Count a missing item is an empty line; the item beyond it is kept as well.
  EXPECT_EQ(Restored(),
            (StoredProperties{"padded in quotes", {"a", "", "c"}, 0, "present export", ""}));
}

// Whatever Count says, every item in the file comes back and no item that is not there: the save
// at the end writes the section anew from what was read.
TEST_F(FormRestoring, ADamagedCountLosesNoContactAndAddsNone) {
  struct Case {
    const char* name;
    std::string items;
    std::vector<std::string> expected;
  };
  const std::string two = "Item0=1=one\r\nItem1=2=two\r\n";
  const std::vector<std::string> both = {"1=one", "2=two"};
  // Contacts come from the items actually present, ordered by item number. The capitals of the key
  // don't matter, so ITEM10, item2 and Item02 are all read.
  for (const Case& c : {
           Case{"no count", two, both},
           Case{"count no number", "Count=x\r\n" + two, both},
           Case{"count zero", "Count=0\r\n" + two, both},
           Case{"count negative", "Count=-5\r\n" + two, both},
           Case{"count beyond int", "Count=2147483648\r\n" + two, both},
           Case{"count largest int", "Count=2147483647\r\n" + two, both},
           Case{"count beyond the items", "Count=3\r\nItem0=a\r\nItem2=c\r\n", {"a", "c"}},
           Case{"count below the items", "Count=1\r\n" + two, both},
           Case{"items out of order and in other capitals",
                "Count=x\r\nITEM10=ten\r\nitem2=two\r\nItem02=zero two\r\n",
                {"zero two", "two", "ten"}},
       }) {
    SCOPED_TRACE(c.name);
    Put("[Settings.NumLB_Items]\r\n" + c.items);
    const StoredProperties restored = Restored();
    EXPECT_EQ(restored.contactLines, c.expected);
    // Saving what was read and restoring again must give the same lines, so a damaged Count does
    // not survive the rewrite.
    Save(restored);
    EXPECT_EQ(Restored().contactLines, c.expected);
  }
}

TEST_F(FormRestoring, KeepsPresentValuesForWhatIsNotStored) {
  struct Case {
    const char* name;
    const char* contactSection;
  };
  for (const Case& c :
       {Case{"no list", ""}, Case{"no items", "[Settings.NumLB_Items]\r\nCount=3\r\n"},
        Case{"count negative, no items", "[Settings.NumLB_Items]\r\nCount=-1\r\n"}}) {
    SCOPED_TRACE(c.name);
    // The Flags key makes the Settings section exist while storing none of the properties.
    Put(std::string("[Settings]\r\nFlags=0\r\n") + c.contactSection);
    EXPECT_EQ(Restored(), PresentProperties());
  }
}

TEST_F(FormRestoring, TakesThePositionButNeverTheSize) {
  WindowPlacement saved = DesignPlacement();
  saved.flags = 2;
  saved.showCmd = 3;
  saved.minX = 1;
  saved.minY = 2;
  saved.maxX = 3;
  saved.maxY = 4;
  saved.left = 10;
  saved.top = 20;
  saved.right = 2000;
  saved.bottom = 1500;
  Save(PresentProperties(), saved);
  StoredProperties props = PresentProperties();
  // The saved rectangle is 1990 by 1480, but only its corner 10,20 is taken: 10 + 640 = 650 and 20
  // + 480 = 500. A stored ShowCmd of 3 still comes back as 1.
  EXPECT_EQ(Describe(storage_.Restore(DesignPlacement(), kScreen, props)),
            "flags 2 show 1 minmax 1,2,3,4 rect 10,20,650,500");
}

TEST_F(FormRestoring, ChoosesPositionsByScreenAndPixelDensity) {
  struct Case {
    const char* name;
    const char* keys;
    ScreenMetrics screen;
    const char* expected;
  };
  constexpr ScreenMetrics kOtherScreen{800, 600, 96};
  constexpr const char* kBothSizes =
      "NormPos(1024x768)=1,2,3,4\r\nNormPos=5,6,7,8\r\n"
      "MinMaxPos(1024x768)=-9,-9,-9,-9\r\nMinMaxPos=9,9,9,9\r\n";
  // Keys for this screen come first and plain keys serve other screens or empty screen keys. A
  // missing right or bottom follows from the design size, and a word that is not a number keeps
  // the design value or becomes 0. Another pixel density, a negative version or no position at all
  // keeps the design position.
  const std::vector<Case> cases = {
      {"this screen's keys", kBothSizes, kScreen,
       "flags 0 show 1 minmax -9,-9,-9,-9 rect 1,2,641,482"},
      {"another screen: plain keys", kBothSizes, kOtherScreen,
       "flags 0 show 1 minmax 9,9,9,9 rect 5,6,645,486"},
      {"empty keys for this screen",
       "NormPos(1024x768)=\r\nNormPos=5,6\r\nMinMaxPos(1024x768)=\r\n", kScreen,
       "flags 0 show 1 minmax -1,-1,-1,-1 rect 5,6,645,486"},
      {"same pixel density", "PixelsPerInch=96\r\nNormPos=5,6\r\n", kScreen,
       "flags 0 show 1 minmax -1,-1,-1,-1 rect 5,6,645,486"},
      {"another pixel density", "PixelsPerInch=120\r\nNormPos=5,6\r\nMinMaxPos=1,1,1,1\r\n",
       kScreen, "design position"},
      {"no positions", "Flags=1\r\nShowCmd=3\r\n", kScreen, "design position"},
      {"stored flags, no show command", "Flags=3\r\nShowCmd=3\r\nNormPos=5,6\r\n", kScreen,
       "flags 3 show 1 minmax -1,-1,-1,-1 rect 5,6,645,486"},
      {"odd words in MinMaxPos", "MinMaxPos= 1 2,,x\r\n", kScreen,
       "flags 0 show 1 minmax 1,2,0,0 rect 100,50,740,530"},
      {"odd words in NormPos", "NormPos=abc,7\r\n", kScreen,
       "flags 0 show 1 minmax -1,-1,-1,-1 rect 100,7,740,487"},
      {"version no number", "FormVersion=x\r\nNormPos=5,6\r\n", kScreen,
       "flags 0 show 1 minmax -1,-1,-1,-1 rect 5,6,645,486"},
      {"negative version", "FormVersion=-1\r\nNormPos=5,6\r\n", kScreen, "design position"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(std::string("[Settings]\r\n") + c.keys);
    StoredProperties props = PresentProperties();
    EXPECT_EQ(Describe(storage_.Restore(DesignPlacement(), c.screen, props)), c.expected);
  }
}

TEST_F(FormRestoring, KeepsTheDesignPositionForAWindowWithoutWidth) {
  Put("[Settings]\r\nNormPos=5,6\r\n");
  // A default-constructed placement, which this test treats as having no width; even a stored
  // NormPos is then not applied.
  WindowPlacement present;
  StoredProperties props = PresentProperties();
  EXPECT_EQ(Describe(storage_.Restore(present, kScreen, props)), "design position");
}

TEST_F(FormRestoring, RestoresNothingAtANegativeVersion) {
  Save({"saved", {"saved=line"}, 3, "saved", "saved"});
  // Only the version changes, yet Restore then takes neither the placement nor any property.
  IniFile(path_).WriteString("Settings", "FormVersion", "-1");
  StoredProperties props = PresentProperties();
  EXPECT_EQ(Describe(storage_.Restore(DesignPlacement(), kScreen, props)), "design position");
  EXPECT_EQ(props, PresentProperties());
}

TEST_F(FormRestoring, RestoresNothingFromAFileItCannotRead) {
  // The storage points at a folder, which cannot be read as a settings file.
  const FormStorage folder(temp_.path());
  StoredProperties props = PresentProperties();
  EXPECT_EQ(Describe(folder.Restore(DesignPlacement(), kScreen, props)), "design position");
  EXPECT_EQ(props, PresentProperties());
}

}  // namespace
}  // namespace mervatil
