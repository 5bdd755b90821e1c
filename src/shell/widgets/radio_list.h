#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace mervatil {

// A column of options of which one is marked, like a list box of radio buttons. Unlike a
// plain button group it reports every check the user makes, even of the marked option, so
// a second click can act as "do it again".
class RadioList : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kItemHeight = 13;

  explicit RadioList(QWidget* parent = nullptr);

  void clear();
  void addItem(const QString& text);
  int count() const { return static_cast<int>(options_.size()); }

  // An index outside the list marks nothing. Does not emit checkClicked.
  void setCheckedIndex(int index);
  // -1 when nothing is marked.
  int checkedIndex() const;
  // Gives the keyboard focus to the marked option (the first when none is marked), so that the
  // arrow keys move from there and Space chooses.
  void focusCheckedOption();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The user checked this option by mouse or by the space key, whether or not it was
  // marked already.
  void checkClicked(int index);

 private:
  QButtonGroup* group_;
  QVBoxLayout* column_;
  QList<QRadioButton*> options_;
};

}  // namespace mervatil
