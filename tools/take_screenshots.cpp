// Starts the phone window on the X display (run it under xvfb-run), walks through its pages
// and a few everyday steps, and saves a screenshot of the screen after each into a folder.
// On a screen of higher density (QT_SCALE_FACTOR=2) the names end in "@2x", so that both sets
// lie side by side.
//
//   take-screenshots OUTPUT_FOLDER MAIL_FOLDER
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTreeView>
#include <clocale>
#include <cstdio>

#include "shell/brick_form.h"
#include "shell/user_dialogs.h"
#include "shell/widgets/directory_edit.h"

namespace {

// Dialogs that never wait for a person: messages go to standard error, questions get Yes.
class UnattendedDialogs : public mervatil::UserDialogs {
 public:
  QString nextText;
  void ShowMessage(QWidget*, const QString& text) override { Print(text); }
  void ShowError(QWidget*, const QString& text) override { Print(text); }
  bool AskYesNo(QWidget*, const QString&, const QString&) override { return true; }
  std::optional<QString> AskText(QWidget*, const QString&, const QString&) override {
    return nextText;
  }
  void Beep() override {}
  void Pause(int, bool) override {}

 private:
  static void Print(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

void Settle() {
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(30);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_TIME, "");
  if (argc != 3) {
    std::fprintf(stderr, "usage: take-screenshots OUTPUT_FOLDER MAIL_FOLDER\n");
    return 2;
  }
  const QDir output(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(output.path());
  // A program folder of its own, empty, so that the window starts as at its first run.
  const QString programFolder = output.filePath(QStringLiteral("program"));
  QDir(programFolder).removeRecursively();
  QDir().mkpath(programFolder);

  UnattendedDialogs dialogs;
  mervatil::TBrickForm form(programFolder, dialogs);
  form.move(20, 20);
  form.show();
  Settle();

  int shot = 0;
  const qreal ratio = form.devicePixelRatioF();
  const QString suffix = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
  const auto snap = [&](const char* name) {
    Settle();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString file = output.filePath(
        QStringLiteral("%1-%2%3.png").arg(++shot, 2, 10, QLatin1Char('0')).arg(name, suffix));
    // The grab has the screen's pixels; the window's geometry is in device-independent ones.
    const QRect area = form.frameGeometry().adjusted(-10, -10, 10, 10);
    screen.copy(QRect(area.topLeft() * ratio, area.size() * ratio)).save(file);
    std::printf("%s\n", qPrintable(file));
  };

  using Page = mervatil::TBrickForm::Page;
  snap("setup-first-start");
  form.findChild<mervatil::DirectoryEdit*>(QStringLiteral("DirEdit"))
      ->setText(QString::fromLocal8Bit(argv[2]));
  form.CalcBtnClick(Page::About);
  snap("about");
  form.SMSBtnClick();
  snap("sms-empty");
  form.CBA1Click();
  auto* list = form.findChild<QTreeView*>(QStringLiteral("SMSList"));
  list->setCurrentIndex(list->model()->index(1, 0));
  snap("sms-imported");
  form.CBA1MouseMove();
  snap("sms-command-names");
  form.CBAPanelMouseMove();
  form.CBA2Click();
  snap("sms-sort-options");
  form.OptionsCheckboxClick(0);
  snap("sms-sorted-by-date");
  dialogs.nextText = QStringLiteral("+490001234567=Anna M\u00fcller");
  form.CalcBtnClick(Page::People);
  form.CBA2Click();
  snap("people");
  form.SMSBtnClick();
  snap("sms-with-contact");
  form.CalcBtnClick(Page::Setup);
  snap("setup");
  form.GlassButton2Click();
  return 0;
}
