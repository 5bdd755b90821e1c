/*
 * Builds the version history in memory as one string, each line ended by CR LF, then passes it to
 * WriteWholeFile in a single call; the caller's callback runs only after that call returns. The
 * support address handed in is spliced into two lines of the text. HistoryFileWanted is the check
 * made at start: it asks for a write when the path is absent or is an empty regular file.
 */
#include "settings/history_file.h"

#include <initializer_list>
#include <string>

#include "platform/whole_file_write.h"

namespace mervatil {
namespace {

// The row of dots set under the heading and between the version entries; it appears three times in
// the text.
constexpr std::string_view kRule = ".................................";

// Appends only to the string, never to disk. Every line, the last one included, gets its CR LF, so
// the file always ends with a line break.
void WriteLines(std::string& file, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) {
    file += line;
    file += "\r\n";
  }
}

}  // namespace

void WriteHistoryFile(const std::filesystem::path& path, std::string_view supportAddress,
                      const std::function<void()>& afterVersionLine) {
  // A std::string is needed so that "    " + address can be concatenated; a string_view has no
  // operator+ with a string literal.
  const std::string address(supportAddress);
  std::string file;
  // The fourth line is built from kVersionText, so the history names the build that wrote it.
  WriteLines(file, {
                       "Version history, bug fixes and improvements of Mervatil",
                       "",
                       kRule,
                       std::string(" This is ") + kVersionText,
                   });
  // Windows-1252: B4 is the acute accent, E4 F6 FC C4 D6 DC DF the umlauts and sharp s.
  WriteLines(
      file,
      {
          " ????????.2002: second version made public",
          "    New features, bug fixes,...",
          "  * A nasty bug was removed: when a time format different",
          "    from hh:mm:ss was defined in the \"Windows International Settings\",",
          "    an EConvert error occurred. Fixed.",
          "  * Improvements in phone number extraction:",
          "    Pseudo-numbers for GSM network provider services",
          "    like \"6245\" for VIAG\xB4s EMAIL gateway are recognized.",
          "    This should not have a big effect on \"normal\" SMS messages",
          "  * When an SMS was sent through an Internet-to-SMS Gateway,",
          "    the recipient/sender is taken from the SMS.",
          "    Example: You send an SMS to my email address",
          "    " + address,
          "    through VIAG Interkom\xB4s gateway (Phone number 6245 = mail),",
          "    the list shows now the mail address instead of the meaningless",
          "    phone number of the gateway (6245)",
          kRule,
          " 25.1.2002: second version made public",
          "    New features, bug fixes,...",
          "  * When an attachment like a JPG image was present in the \\Mail tree,",
          "    it could happen that the program got stuck while looking for byte",
          "    sequences in these large files. Program hung.",
          "    Now attachments are ignored, program should hang no longer.",
          "     Saves time as well",
          "  * While importing, the file \"Mervatil.log\" is filled with the",
          "    file names it is currently working on. If the program hangs again,",
          "    The last entry in this log file shows the name of the file that caused",
          "    the problem. Try to delete (or backup elsewhere) this file and import again.",
          "    If you like, send the problematic file to " + address,
          "    Your privacy will be respected",
          "  * Export to CSV added. CSV can be imported by EXCEL and most database programs.",
          "  * When a new phone number is added to the PEOPLE list, the SMS list uses this "
          "settings immediately.",
          "    It is no longer necessary to re-import all messages",
          "  * In the SMS list view, the 4th button on the right-hand side",
          "    of the virtual screen can be used to create a new \"contact\"",
          "    (phone number=person) on-the-fly, using the phone number of the marked SMS",
          "  * Support for ALL \"umlauts\" added - first version only supported "
          "(\xE4\xF6\xFC\xC4\xD6\xDC\xDF)",
          "  * The program creates THIS file at the first start. Don\xB4t delete it, it will",
          "    only force the program to re-create it next time. You may, however, delete the "
          "contents.  ;-)",
          kRule,
          "23.1.2002: first version made public",
      });
  // If this write throws, the exception leaves the function and the callback below does not run.
  WriteWholeFile(path, file);
  // An empty std::function is skipped, so callers may pass none.
  if (afterVersionLine) afterVersionLine();
}

bool HistoryFileWanted(const std::filesystem::path& path) {
  // The error_code overloads keep the checks from throwing. When the status cannot be read or the
  // path is missing, exists() is false and a write is asked for.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return true;
  // A directory or other non-regular path is never overwritten. A failing file_size sets the
  // error, which also makes this false.
  return std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, error) == 0 &&
         !error;
}

}  // namespace mervatil
