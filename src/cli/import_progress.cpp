/*
 * Reports an import on standard error. Messages print as prefixed lines, and with goOn a failure
 * is counted and printed instead of ending the walk. EntryReported counts entries and, on a
 * terminal, redraws one progress line. Any message first erases that line, and so does
 * destruction.
 */
#include "cli/import_progress.h"

#include <cstdio>

#include "platform/terminal.h"

namespace mervatil::cli {

ImportProgress::ImportProgress(const MessageList& list, bool goOn)
    : list_(list), terminal_(StandardErrorShowsProgressLine()), goOn_(goOn) {}

ImportProgress::~ImportProgress() {
  HideWaitBox();
}

void ImportProgress::ShowMessage(const std::string& text) {
  HideWaitBox();
  std::fprintf(stderr, "mervatil-cli: %s\n", text.c_str());
}

bool ImportProgress::GoOnAfterFailure(const std::exception& error) {
  if (!goOn_) return false;
  ++failures_;
  ShowMessage(error.what());
  return true;
}

void ImportProgress::HideWaitBox() {
  if (!lineShown_) return;
  std::fputs("\r\033[K", stderr);
  lineShown_ = false;
}

void ImportProgress::EntryReported(const std::string&) {
  ++entries_;
  if (!terminal_) return;
  // A few updates a second are enough to see it move and cost nothing.
  const auto now = std::chrono::steady_clock::now();
  // The first report always draws, since no line is shown yet; later reports within 100 ms are
  // only counted.
  if (lineShown_ && now - lastPrint_ < std::chrono::milliseconds(100)) return;
  lastPrint_ = now;
  Print();
}

void ImportProgress::Print() {
  std::fprintf(stderr, "\r\033[K%zu entries seen, %zu messages found", entries_, list_.Count());
  std::fflush(stderr);
  lineShown_ = true;
}

}  // namespace mervatil::cli
