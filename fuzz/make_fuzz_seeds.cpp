// Writes the small seed corpora of the fuzz targets: make-fuzz-seeds FOLDER makes FOLDER/<target>
// with a few dozen inputs each, built from the program's own message files and settings.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "decoding/message_decoder.h"
#include "generated_input.h"
#include "mail_builder.h"

namespace {

namespace fs = std::filesystem;
using mervatil::samples::BuildSmsBytes;
using mervatil::samples::Direction;

// Each seed goes to FOLDER/seed-<index>, so the first is seed-0. Binary mode keeps CR, LF and zero
// bytes exactly as given.
void Write(const fs::path& folder, const std::vector<std::string>& seeds) {
  fs::create_directories(folder);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    std::ofstream(folder / ("seed-" + std::to_string(i)), std::ios::binary)
        .write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
  }
}

// Four well-formed files from BuildSmsBytes come first. Then come generated ones: 24
// pattern-dense, 4 random of 300 bytes each, and one message-like file of 2048 bytes.
std::vector<std::string> MessageFiles() {
  // The text literal is split so that the e after it is not swallowed into the preceding hex
  // escape.
  std::vector<std::string> files = {
      BuildSmsBytes({Direction::Received, "+49-123", "Hello", false}),
      BuildSmsBytes({Direction::Sent, "0171",
                     "Gr\xFC\xDF"
                     "e",
                     true}),
      BuildSmsBytes({Direction::Received, "someone@example.com", "Mail to SMS", true}),
      BuildSmsBytes({Direction::Sent, "12", "Short number", false}),
  };
  // A fixed seed makes every run write the same corpus.
  std::mt19937 random(9210);
  for (int i = 0; i < 24; ++i) files.push_back(mervatil::testing::PatternDenseBytes(random));
  for (int i = 0; i < 4; ++i) files.push_back(mervatil::testing::RandomBytes(random, 300));
  files.push_back(mervatil::testing::MessageLikeBytes(2048, 7));
  return files;
}

// Items for the list targets: flags byte, caption, date and time bytes (or texts), message.
std::vector<std::string> ListInputs() {
  using namespace std::string_literals;
  // The s suffix makes each piece a std::string, so embedded zero bytes stay in the seed instead
  // of ending the literal.
  return {
      "\x01"s + "0171\0"s + "\x01\x02\x03\x04\x01\x05"s + "Hi\0"s + "\x00"s + "+49\0"s +
          "\x01\x02\x03\x04\x01\x05"s + "Ja \"x\";y\0"s,
      "\x02\x00"s + "Anna\0"s + "07.01.2002\0"s + "10:15:06\0"s + "Text\r\nzwei\0"s + "\x03"s +
          "Anna\0"s + "31.02.2002\0"s + "25:00:00\0"s + "x\0"s,
      "\x02"s + "\x00\x00"s + "\x00\x00\x00\x00\x00\x00"s + "a\0"s + "\x01\x00"s +
          "\x00\x00\x00\x00\x00\x00"s + "b\0"s + "\x00\x00"s + "\x00\x00\x00\x00\x00\x00"s + "c\0"s,
  };
}

// Each file starts with three bytes that the settings target reads before the file text: two scale
// the screen size by 8 and the low bit of the third picks 96 or 120 pixels per inch. Then come a
// complete file, one with lower-case names, a comment and odd values, and one with a huge Count.
std::vector<std::string> SettingsFiles() {
  return {
      "\x10\x20\x01[Settings]\r\nFormVersion=0\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\n"
      "MinMaxPos(640x480)=-1,-1,-1,-1\r\nMinMaxPos=-1,-1,-1,-1\r\n"
      "NormPos(640x480)=10,20,650,500\r\nNormPos=10,20,650,500\r\nVisible=1\r\n"
      "DirEdit_Text=/home/me/Mail\r\nOptionsCheckbox_CheckedIndex=1\r\n"
      "ExportOptionLabel_Caption=csv\r\nSortOptionLabel_Caption=2\r\n\r\n"
      "[Settings.NumLB_Items]\r\nCount=2\r\nItem0=+49123=Anna\r\nItem1=\" 0171=Ute \"\r\n",
      "\x00\x00\x00[settings]\nformversion = -1\n; comment\nNormPos=0x10,1,2\n[Settings]\n"
      "Flags='3'\nShowCmd=2\n",
      "\x40\x40\x00[Settings.NumLB_Items]\r\nCount=99999999\r\nItem5=x\r\n",
  };
}

// Contact lines with zero bytes between them include a repeated number, an empty number, an empty
// name and extra equals signs.
std::vector<std::string> ContactInputs() {
  using namespace std::string_literals;
  return {"+49123=Anna\0"s + "0171=Ute\0"s + "+49123=Berta\0"s + "=x\0"s + "ANNA=\0"s,
          "a=b=c\0"s + "A=B\0"s + "\xE4=\xC4\0"s + "\0\0"s + "===\0"s};
}

// One plain 2.1 card, then a 3.0 card with a continued line followed by a quoted-printable card
// with a soft line break, then cards lacking a number or an END line.
std::vector<std::string> VCards() {
  return {
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Muster;Anna\r\nTEL;CELL:+49 (170) 123-45.67\r\n"
      "END:VCARD\r\n",
      "BEGIN:VCARD\nVERSION:3.0\nFN:J\xC3\xBCrgen\nTEL;TYPE=HOME:0171/2\n TEL:1\nEND:VCARD\n"
      "BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:J=FCr=\n"
      "gen\nTEL:12\nEND:VCARD\n",
      "BEGIN:VCARD\nFN:no number\nEND:VCARD\nBEGIN:VCARD\nTEL:5\n",
  };
}

}  // namespace

int main(int argc, char** argv) {
  // Exit status 2 marks a wrong command line, as kExitUsage does.
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-fuzz-seeds FOLDER\n");
    return 2;
  }
  const fs::path root = argv[1];
  // The raw files seed the decode target, and their decoded texts seed the fields target.
  const std::vector<std::string> files = MessageFiles();
  Write(root / "decode", files);
  std::vector<std::string> decoded;
  for (const std::string& f : files) decoded.push_back(mervatil::DecodeMessageBytes(f));
  // Two hand-made texts are added beside the decoder's output.
  decoded.push_back("*S*M*S*i*n*5*T*e*l*+AB07[[(Hi \xE4]]3");
  decoded.push_back("*S*M*S*o*u*t**T*e*l*`0´`1´-`7´1[[12x]]");
  Write(root / "fields", decoded);
  Write(root / "settings", SettingsFiles());
  Write(root / "contacts", ContactInputs());
  Write(root / "vcard", VCards());
  // The sort and export targets both read their items through AppendItems, so they get the same
  // seeds.
  Write(root / "sort", ListInputs());
  Write(root / "export", ListInputs());
  return 0;
}
