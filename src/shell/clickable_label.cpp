/*
 * Emits clicked only for a left-button release inside the enabled label's own rectangle, then
 * passes the event on.
 */
#include "shell/clickable_label.h"

#include <QMouseEvent>

namespace mervatil {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      isEnabled())
    emit clicked();
  FitLabel::mouseReleaseEvent(event);
}

}  // namespace mervatil
