#pragma once

#include <QPointer>
#include <QWidget>

namespace mervatil {

// Held while a box or dialog is open: when it closes, the window that opened it is made active
// again. A window manager does this itself; without one the keyboard would go to no window, and
// the program's keys (Ctrl+Q among them) would do nothing until the user clicks.
class FocusReturn {
 public:
  explicit FocusReturn(QWidget* opener) : window_(opener ? opener->window() : nullptr) {}
  ~FocusReturn() {
    if (window_ && window_->isVisible()) window_->activateWindow();
  }
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace mervatil
