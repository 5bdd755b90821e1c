#include "shell/user_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <stdexcept>

#include "shell/about_info.h"
#include "shell/widgets/focus_return.h"

namespace mervatil {
namespace {

// A box that only its buttons end: Qt would take Escape and the window's close button as a
// click on No.
class ButtonsOnlyBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (clickedButton()) {
      event->accept();
    } else {
      event->ignore();
    }
  }
};

// The caret goes behind the start text, nothing selected, when the field first gets the
// focus: the text is a beginning to go on from ("+49171="), not one to replace.
class CaretAtEnd : public QObject {
 public:
  explicit CaretAtEnd(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == edit_ && event->type() == QEvent::FocusIn) {
      // After the line edit's own focus handling, which selects the text on a Tab focus.
      QMetaObject::invokeMethod(
          edit_,
          [edit = edit_] {
            edit->deselect();
            edit->end(false);
          },
          Qt::QueuedConnection);
      edit_->removeEventFilter(this);
    }
    return false;
  }

 private:
  QLineEdit* edit_;
};

}  // namespace

void QtUserDialogs::ShowMessage(QWidget* parent, const QString& text) {
  const FocusReturn focusReturn(parent);
  QMessageBox::information(parent, QString::fromLatin1(kApplicationTitle), text);
}

void QtUserDialogs::ShowError(QWidget* parent, const QString& text) {
  const FocusReturn focusReturn(parent);
  QMessageBox::critical(parent, QString::fromLatin1(kApplicationTitle), text);
}

bool QtUserDialogs::AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  const FocusReturn focusReturn(parent);
  ButtonsOnlyBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName(QStringLiteral("YesNoBox"));
  box.setDefaultButton(QMessageBox::Yes);
  // A title and nothing else: no close, minimise or maximise button that would do nothing.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  for (;;) {
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes)) return true;
    if (box.clickedButton() == box.button(QMessageBox::No)) return false;
    // Still open, unanswered: the program is ending and every event loop stops at once. Neither
    // answer was given, so neither is acted on.
    if (box.isVisible())
      throw std::runtime_error("The program is ending: the question was not answered.");
  }
}

std::optional<QString> QtUserDialogs::AskText(QWidget* parent, const QString& title,
                                              const QString& initialText) {
  const FocusReturn focusReturn(parent);
  QInputDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("TextBox"));
  dialog.setWindowTitle(title);
  dialog.setLabelText(QString());
  dialog.setTextValue(initialText);
  if (auto* edit = dialog.findChild<QLineEdit*>()) new CaretAtEnd(edit);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

void QtUserDialogs::Beep() {
  QApplication::beep();
}

void QtUserDialogs::Pause(int milliseconds, bool processMessages) {
  QElapsedTimer timer;
  timer.start();
  if (!processMessages) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    return;
  }
  while (timer.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

}  // namespace mervatil
