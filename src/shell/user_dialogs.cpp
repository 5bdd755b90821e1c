#include "shell/user_dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace mervatil {

void QtUserDialogs::ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

void QtUserDialogs::ShowError(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
}

bool QtUserDialogs::AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::Yes);
  // Only Yes or No: the close button and Escape must not give a third answer.
  box.setWindowFlags(box.windowFlags() & ~Qt::WindowCloseButtonHint);
  box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
  for (;;) {
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes)) return true;
    if (box.clickedButton() == box.button(QMessageBox::No)) return false;
  }
}

std::optional<QString> QtUserDialogs::AskText(QWidget* parent, const QString& title,
                                              const QString& initialText) {
  QInputDialog dialog(parent);
  dialog.setWindowTitle(title);
  dialog.setLabelText(QString());
  dialog.setTextValue(initialText);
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
