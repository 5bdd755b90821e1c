#pragma once

#include <chrono>
#include <string>

#include "import/import_run.h"

namespace mervatil::cli {

// What the import shows on a terminal: messages go to standard error, and while the
// walk runs a progress line there is kept up to date when standard error is a terminal.
class ImportProgress : public ImportUi {
 public:
  // With goOn, a file that cannot be read is named on standard error and the walk goes on;
  // otherwise its error ends the walk.
  ImportProgress(const MessageList& list, bool goOn);
  ~ImportProgress() override;

  void ShowMessage(const std::string& text) override;
  void ShowWaitBox(const std::string&) override {}
  void SetWaitText(const std::string&) override {}
  void HideWaitBox() override;
  void ProcessPendingMessages() override {}
  void ClearViewerText() override {}
  void SetListCaption(const std::string&) override {}
  void EntryReported(const std::string& path) override;
  bool GoOnAfterFailure(const std::exception& error) override;

  std::size_t Failures() const { return failures_; }
  // Reported by the command after the empty list has been written.
  void FolderNotOpened(const std::string&, const std::string&) override {}

 private:
  void Print();

  const MessageList& list_;
  const bool terminal_;
  const bool goOn_;
  std::size_t failures_ = 0;
  bool lineShown_ = false;
  std::size_t entries_ = 0;
  std::chrono::steady_clock::time_point lastPrint_;
};

}  // namespace mervatil::cli
