#pragma once

#include <filesystem>
#include <string>

#include "import/import_run.h"

namespace mervatil::bench {

// A Mail tree of the given number of messages below mail: folders of 1000 and 100 messages
// (m / 1000, then m / 100 % 10), each innermost folder with an index file and an attachment for
// every tenth message, as the phone's store keeps them. Received and sent alternate; 700
// numbers, four texts (one through an e-mail gateway), dates spread over 2002.
void WriteBenchMailTree(const std::filesystem::path& mail, int messages);

// An import without anything to show: the core's own pace.
class QuietUi : public ImportUi {
 public:
  void ShowMessage(const std::string&) override {}
  void ShowWaitBox(const std::string&) override {}
  void SetWaitText(const std::string&) override {}
  void HideWaitBox() override {}
  void ProcessPendingMessages() override {}
  void ClearViewerText() override {}
  void SetListCaption(const std::string&) override {}
};

}  // namespace mervatil::bench
