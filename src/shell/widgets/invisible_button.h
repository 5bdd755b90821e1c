#pragma once

#include <QAbstractButton>
#include <QString>

namespace mervatil {

// A clickable area over a part of the phone picture: the picture is the button's face.
class InvisibleButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit InvisibleButton(QWidget* parent = nullptr);

  // Shown as the tooltip; an empty hint shows none.
  void setHint(const QString& hint);
  QString hint() const { return hint_; }

 signals:
  // On every move of the pointer over the button, pressed or not; the window uses it to
  // change the cursor or the status text.
  void pointerMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QString hint_;
};

}  // namespace mervatil
