#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace mervatil::testing {

// Acts on real modal boxes from inside the event loop they run, as a person at the keyboard
// would: every box that opens is handed to act, which must end it.
class BoxDriver {
 public:
  explicit BoxDriver(std::function<void(QWidget* box)> act) : act_(std::move(act)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || !box->isVisible() || box == acting_) return;
      acting_ = box;
      ++boxes;
      act_(box);
      acting_ = nullptr;
    });
    timer_.start();
  }

  int boxes = 0;

 private:
  std::function<void(QWidget* box)> act_;
  QWidget* acting_ = nullptr;
  QTimer timer_;
};

}  // namespace mervatil::testing
