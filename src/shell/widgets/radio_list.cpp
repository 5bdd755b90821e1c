#include "shell/widgets/radio_list.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/widgets/pixel_font.h"

namespace mervatil {
namespace {

// An option that is checked by a click on its mark only: a click on its text gives it the
// focus and nothing more, as in a list box whose items carry radio marks.
class RadioOption : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& position) const override {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this)
        .adjusted(-1, -1, 1, 1)
        .contains(position);
  }
};

}  // namespace

RadioList::RadioList(QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)), column_(new QVBoxLayout(this)) {
  setFont(pixelFont("MS Sans Serif", 11));
  // The style's own marks are taller than the rows and would be cut off at the bottom;
  // one pixel less keeps neighbouring marks apart.
  setStyleSheet(
      QString("QRadioButton::indicator { width: %1px; height: %1px; }").arg(kItemHeight - 1));
  group_->setExclusive(true);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  // Options stack from the top however tall the list is.
  column_->addStretch();
  // A radio button emits clicked also when it is checked already; toggled would not.
  connect(group_, &QButtonGroup::idClicked, this, &RadioList::checkClicked);
}

void RadioList::clear() {
  for (QRadioButton* option : options_) {
    group_->removeButton(option);
    column_->removeWidget(option);
    option->hide();
    option->setObjectName(QString());
    // Later: clear() may be called from a slot of the very option that was clicked.
    option->deleteLater();
  }
  options_.clear();
}

void RadioList::addItem(const QString& text) {
  const int index = count();
  // Shown as given: "&" is no mnemonic marker here ("Date & Time").
  auto* option =
      new RadioOption(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")), this);
  option->installEventFilter(this);
  option->setObjectName(QString("option%1").arg(index));
  option->setFixedHeight(kItemHeight);
  group_->addButton(option, index);
  column_->insertWidget(index, option);
  options_.append(option);
}

void RadioList::setCheckedIndex(int index) {
  if (index >= 0 && index < count()) {
    options_[index]->setChecked(true);
    return;
  }
  // An exclusive group will not let its checked button go.
  if (QAbstractButton* checked = group_->checkedButton()) {
    group_->setExclusive(false);
    checked->setChecked(false);
    group_->setExclusive(true);
  }
}

bool RadioList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  // The arrow keys only move the focus, as in a list box; checking an option is a choice.
  const int key = static_cast<QKeyEvent*>(event)->key();
  const int step = key == Qt::Key_Up || key == Qt::Key_Left      ? -1
                   : key == Qt::Key_Down || key == Qt::Key_Right ? 1
                                                                 : 0;
  const int at = options_.indexOf(static_cast<QRadioButton*>(watched));
  if (step == 0 || at < 0) return QWidget::eventFilter(watched, event);
  const int next = at + step;
  if (next >= 0 && next < count()) options_[next]->setFocus(Qt::TabFocusReason);
  return true;
}

int RadioList::checkedIndex() const {
  return group_->checkedId();
}

void RadioList::focusCheckedOption() {
  if (options_.isEmpty()) return;
  options_[std::max(0, checkedIndex())]->setFocus(Qt::OtherFocusReason);
}

}  // namespace mervatil
