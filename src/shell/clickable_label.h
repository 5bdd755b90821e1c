#pragma once

#include "shell/widgets/fit_label.h"

namespace mervatil {

// A label that reports clicks, as the page labels on the phone's keys do.
class ClickableLabel : public FitLabel {
  Q_OBJECT
 public:
  using FitLabel::FitLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace mervatil
