#pragma once

#include <QTime>
#include <QWidget>
#include <functional>

class QTimer;

namespace mervatil {

// A small round clock face with hour, minute and second hands. The time it shows comes
// from a provider, so the window can show the time of a message instead of the present.
class AnalogClock : public QWidget {
  Q_OBJECT

 public:
  using TimeProvider = std::function<QTime()>;

  explicit AnalogClock(QWidget* parent = nullptr);

  // Asked on every paint; without one the clock shows the current time.
  void setTimeProvider(TimeProvider provider);

  QSize sizeHint() const override { return {37, 37}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTime shownTime() const;

  TimeProvider provider_;
  QTimer* ticker_;
};

}  // namespace mervatil
