#include <QApplication>
#include <QDir>
#include <clocale>
#include <cstdio>

#include "platform/terminal.h"
#include "shell/about_info.h"
#include "shell/brick_form.h"
#include "shell/command_line.h"
#include "shell/end_signals.h"
#include "shell/file_locations.h"
#include "shell/single_copy.h"
#include "shell/user_dialogs.h"

int main(int argc, char** argv) {
  // Help and version need no display: answered before Qt looks for one.
  const mervatil::CommandLine early =
      mervatil::ParseCommandLine(mervatil::CommandLineArguments(argc, argv));
  if (early.action == mervatil::CommandLine::Action::Help) {
    mervatil::UseStartingConsole();
    std::fputs(mervatil::HelpText().c_str(), stdout);
    return 0;
  }
  if (early.action == mervatil::CommandLine::Action::Version) {
    mervatil::UseStartingConsole();
    std::fputs(mervatil::VersionText().c_str(), stdout);
    return 0;
  }

  QApplication app(argc, argv);
  // What is left once Qt has taken its own options (-platform, -style, ...).
  const mervatil::CommandLine command =
      mervatil::ParseCommandLine(mervatil::ArgumentsLeftByQt(argc, argv));
  if (command.action == mervatil::CommandLine::Action::Error) {
    mervatil::UseStartingConsole();
    std::fprintf(stderr, "mervatil: %s (see mervatil --help)\n", command.error.c_str());
    return 2;
  }
  // No display name: on X11 Qt would append it to every window title, also to the boxes'.
  QApplication::setApplicationName(QStringLiteral("Mervatil"));
  // The menu entry, so that a desktop matches the window to its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Mervatil"));
  // Times follow the user's locale; dates are always dd.mm.yyyy.
  std::setlocale(LC_TIME, "");

  mervatil::QtUserDialogs dialogs;
  const auto locations =
      mervatil::FileLocations::ForProgram(QCoreApplication::applicationDirPath());

  mervatil::SingleCopy singleCopy(locations.dataFolder);
  const QByteArray handedFolder = QByteArray::fromStdString(command.folder.value_or(""));
  switch (singleCopy.Start(handedFolder)) {
    case mervatil::SingleCopy::Outcome::First:
      break;
    case mervatil::SingleCopy::Outcome::HandedOver:
      return 0;
    case mervatil::SingleCopy::Outcome::Unreachable:
      dialogs.ShowMessage(nullptr,
                          QStringLiteral("Mervatil is running already with the settings in %1, "
                                         "but its window does not answer. This copy ends.")
                              .arg(QDir::toNativeSeparators(locations.dataFolder)));
      return 1;
  }

  mervatil::TBrickForm form(locations, dialogs);
  if (command.folder) form.SetFolderArgument(*command.folder);
  QObject::connect(
      &singleCopy, &mervatil::SingleCopy::messageReceived, &form,
      [&form](const QByteArray& folder) { form.LaterCopyStarted(folder.toStdString()); });
  mervatil::EndSignals endSignals;
  QObject::connect(&endSignals, &mervatil::EndSignals::endRequested, &form,
                   [&form] { form.EndAtOnce(); });
  form.move(238, 163);
  form.show();
  return QApplication::exec();
}
