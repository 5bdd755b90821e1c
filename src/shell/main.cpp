#include <QApplication>
#include <clocale>

#include "shell/brick_form.h"
#include "shell/file_locations.h"
#include "shell/user_dialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // No display name: on X11 Qt would append it to every window title, also to the boxes'.
  QApplication::setApplicationName(QStringLiteral("Mervatil"));
  // The menu entry, so that a desktop matches the window to its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Mervatil"));
  // Times follow the user's locale; dates are always dd.mm.yyyy.
  std::setlocale(LC_TIME, "");

  mervatil::QtUserDialogs dialogs;
  const auto locations =
      mervatil::FileLocations::ForProgram(QCoreApplication::applicationDirPath());
  mervatil::TBrickForm form(locations, dialogs);
  form.move(238, 163);
  form.show();
  return QApplication::exec();
}
