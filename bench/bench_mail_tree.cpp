/*
 * Writes a generated Mail tree slice by slice: each slice's file list is built in memory and
 * handed to samples::WriteMailTree before the next slice begins. Every file's folder, name,
 * direction, number, text and date derive from the message index m alone, so the same count always
 * gives the same tree.
 */
#include "bench_mail_tree.h"

#include <string>
#include <vector>

#include "mail_builder.h"
#include "mail_tree.h"

namespace mervatil::bench {

void WriteBenchMailTree(const std::filesystem::path& mail, int messages) {
  const char* const texts[] = {"See you at 8",
                               "Gr\xFC\xDF"
                               "e aus M\xFCnchen",
                               "anna@example.org Bin gleich da", "Call me back, please."};
  // Written in slices, so that a tree of 100,000 messages never holds all its bytes at once.
  constexpr int kSlice = 10000;
  for (int first = 0; first < messages; first += kSlice) {
    std::vector<samples::MailFile> files;
    for (int m = first; m < messages && m < first + kSlice; ++m) {
      // For m = 12345 the folder is "12/3/", so each innermost folder holds 100 consecutive
      // messages.
      const std::string dir = std::to_string(m / 1000) + "/" + std::to_string(m / 100 % 10) + "/";
      const std::string name = std::to_string(0x00100000 + m);
      files.push_back(
          {dir + name,
           samples::BuildSmsBytes({m % 2 ? samples::Direction::Sent : samples::Direction::Received,
                                   "+49-000-" + std::to_string(m % 700), texts[m % 4], true}),
           LocalDateTime{2002, 1 + m % 12, 1 + m % 28, m % 24, m % 60, m % 30 * 2}});
      // Added with a folder's first message (m % 100 == 0), so each folder gets one index file,
      // with no date.
      if (m % 100 == 0) files.push_back({dir + "Index", std::string(400, '\x01'), std::nullopt});
      if (m % 10 == 0)
        files.push_back({dir + name + ".jpg", std::string(2000, '\xFF'), std::nullopt});
    }
    samples::WriteMailTree(mail, files);
  }
}

}  // namespace mervatil::bench
