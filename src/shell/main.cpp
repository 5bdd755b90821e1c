#include <QApplication>
#include <clocale>

#include "shell/brick_form.h"
#include "shell/user_dialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Communicator Mervatil"));
  QApplication::setApplicationName(QStringLiteral("Mervatil"));
  // Times follow the user's locale; dates are always dd.mm.yyyy.
  std::setlocale(LC_TIME, "");

  mervatil::QtUserDialogs dialogs;
  mervatil::TBrickForm form(QCoreApplication::applicationDirPath(), dialogs);
  form.move(238, 163);
  form.show();
  return QApplication::exec();
}
