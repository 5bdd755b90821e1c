#include "shell/widgets/invisible_button.h"

namespace mervatil {

InvisibleButton::InvisibleButton(QWidget* parent) : QAbstractButton(parent) {
  // Let the parent's picture show through: no background of our own.
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
  setMouseTracking(true);
  // The picture has no focus frame to show, so keyboard focus would be invisible.
  setFocusPolicy(Qt::NoFocus);
}

void InvisibleButton::setHint(const QString& hint) {
  hint_ = hint;
  setToolTip(hint);
}

void InvisibleButton::paintEvent(QPaintEvent* /*event*/) {}

void InvisibleButton::mouseMoveEvent(QMouseEvent* event) {
  emit pointerMoved();
  QAbstractButton::mouseMoveEvent(event);
}

}  // namespace mervatil
