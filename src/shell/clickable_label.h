#pragma once

#include <QLabel>

namespace mervatil {

// A label that reports clicks, as the page labels on the phone's keys do.
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace mervatil
