#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStackedWidget>
#include <QtTest>
#include <memory>

#include "box_driver.h"
#include "fake_dialogs.h"
#include "shell/brick_form.h"
#include "shell/clickable_label.h"
#include "shell/user_dialogs.h"
#include "shell/widgets/directory_edit.h"
#include "shell/widgets/invisible_button.h"
#include "temp_folder.h"

namespace mervatil {

using Page = TBrickForm::Page;

class BrickFormTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::TempFolder> folder_;
  testing::FakeDialogs dialogs_;

  QString ProgramFolder() const { return QString::fromStdString(folder_->path().string()); }

  std::unique_ptr<TBrickForm> Start() {
    auto form = std::make_unique<TBrickForm>(ProgramFolder(), dialogs_);
    form->show();
    return form;
  }

  template <class T>
  static T* Child(TBrickForm& form, const char* name) {
    T* child = form.findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }

  static QStringList CommandNames(TBrickForm& form) {
    QStringList names;
    for (const char* name : {"CBA1", "CBA2", "CBA3", "CBA4"})
      names << Child<InvisibleButton>(form, name)->hint();
    return names;
  }

  static void Click(TBrickForm& form, const char* name) {
    QTest::mouseClick(Child<QWidget>(form, name), Qt::LeftButton);
  }

  static void CloseAtOnce(TBrickForm& form) { form.GlassButton2Click(); }

  // A key as a window receives it; repeat marks it as the system marks an auto-repeat.
  static void Key(QWindow* window, QEvent::Type type, bool repeat = false, quint64 time = 0) {
    QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
    key.setTimestamp(time);
    QCoreApplication::sendEvent(window, &key);
  }
  // Past the wait of a release for the press of an auto-repeat pair.
  static void Settle() { QTest::qWait(100); }
  static void PressEnter(QWindow* window) {
    Key(window, QEvent::KeyPress);
    Key(window, QEvent::KeyRelease);
    Settle();
  }

  std::unique_ptr<TBrickForm> StartOnSmsWithWrongFolder() {
    auto form = Start();
    if (!QTest::qWaitForWindowActive(form.get())) qFatal("window not active");
    Child<DirectoryEdit>(*form, "DirEdit")->setText("/tmp/nothing");
    form->SMSBtnClick();
    return form;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<testing::TempFolder>();
    dialogs_ = testing::FakeDialogs();
  }

  void firstStartOpensSetupAndWritesTheHistory() {
    auto form = Start();
    QCOMPARE(form->ActivePage(), Page::Setup);
    QCOMPARE(CommandNames(*form), QStringList({"", "", "", ""}));
    QCOMPARE(form->size(), QSize(640, 264));
    QCOMPARE(form->Busy(), false);
    QCOMPARE(form->CommandMode(), -1);
    QFile history(ProgramFolder() + "/HISTORY.TXT");
    QVERIFY(history.open(QIODevice::ReadOnly));
    QCOMPARE(history.readAll().count("\r\n"), 45);
    QVERIFY(!QFile::exists(ProgramFolder() + "/ZIR_9210.ini"));
    CloseAtOnce(*form);
    QVERIFY(QFile::exists(ProgramFolder() + "/ZIR_9210.ini"));
  }

  void settingsComeBackAtTheNextStart() {
    {
      auto form = Start();
      Child<DirectoryEdit>(*form, "DirEdit")->setText("  /home/anna/Mail  ");
      form->Contacts().Add("+49123=Anna");
      CloseAtOnce(*form);
    }
    QFile::remove(ProgramFolder() + "/HISTORY.TXT");
    auto form = Start();
    QCOMPARE(form->ActivePage(), Page::About);
    QCOMPARE(Child<DirectoryEdit>(*form, "DirEdit")->text(), QString("/home/anna/Mail"));
    QCOMPARE(form->Contacts().Count(), std::size_t{1});
    // The history file comes back when it was deleted.
    QVERIFY(QFile::exists(ProgramFolder() + "/HISTORY.TXT"));
  }

  // The package, mervatil-cli --version and the window name one version: the project's.
  void aboutPageShowsTheBuildVersion() {
    auto form = Start();
    form->CalcBtnClick(Page::About);
    auto* label = Child<QLabel>(*form, "BuildVersionLabel");
    QCOMPARE(label->text(), QString("build " MERVATIL_PROJECT_VERSION));
    QVERIFY(label->isVisible());
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    // Beside the version line's own text, not over it.
    auto* version = Child<QLabel>(*form, "VersionLabel");
    QVERIFY(label->x() >= version->x() + version->fontMetrics().horizontalAdvance(version->text()));
    CloseAtOnce(*form);
  }

  void commandNamesFollowThePage() {
    auto form = Start();
    Click(*form, "SMSBtn");
    QCOMPARE(form->ActivePage(), Page::Sms);
    QCOMPARE(CommandNames(*form),
             QStringList({"Import new SMS messages", "Sort options", "Export...", "Contact"}));
    Click(*form, "PeopleBtn");
    QCOMPARE(CommandNames(*form), QStringList({"", "New", "Delete", ""}));
    form->CBA1MouseMove();
    QCOMPARE(Child<QLabel>(*form, "CBA2Label")->text(), QString("New"));
    QVERIFY(Child<QWidget>(*form, "CBAPanel")->isVisible());
    form->CBAPanelMouseMove();
    QVERIFY(!Child<QWidget>(*form, "CBAPanel")->isVisible());
    Click(*form, "AboutBtn");
    QCOMPARE(form->ActivePage(), Page::About);
    // The calculator's label is never shown.
    QVERIFY(!Child<QWidget>(*form, "CalcBtn")->isVisible());
  }

  void whileBusyPagesBeepAndCommandsAreRefused() {
    auto form = Start();
    Click(*form, "SMSBtn");
    // A wrong folder makes the import show a message while the command runs.
    Child<DirectoryEdit>(*form, "DirEdit")->setText("/tmp/nothing");
    dialogs_.whileOpen = [&] {
      QVERIFY(form->Busy());
      Click(*form, "AboutBtn");
      form->CBA3Click();
      form->CBA2Click();
      form->FormKeyUp(Qt::Key_Return);
    };
    form->CBA1Click();
    QCOMPARE(dialogs_.messages.size(), 1);
    QCOMPARE(dialogs_.beeps, 1);
    QCOMPARE(form->ActivePage(), Page::Sms);
    // Button 2 sets the command mode even when refused; the others change nothing.
    QCOMPARE(form->CommandMode(), 2);
    QVERIFY(!form->Busy());
  }

  void enterActsAsTheFirstCommandButton() {
    auto form = Start();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    Child<DirectoryEdit>(*form, "DirEdit")->setText("/tmp/nothing");
    PressEnter(form->windowHandle());
    QCOMPARE(dialogs_.messages.size(), 0);  // on the Setup page Enter does nothing
    QCOMPARE(form->CommandMode(), 1);
    Click(*form, "SMSBtn");
    PressEnter(form->windowHandle());
    QCOMPARE(dialogs_.messages,
             QStringList({"/tmp/nothing: this seems to be the wrong folder. Please go to setup "
                          "again."}));
  }

  // Held down, Enter repeats as releases and presses that the system does not always mark as
  // repeats: the command runs once, at the real release.
  void aHeldEnterRunsTheCommandOnceWhenLetGo() {
    auto form = StartOnSmsWithWrongFolder();
    QWindow* window = form->windowHandle();
    Key(window, QEvent::KeyPress);
    for (int repeat = 0; repeat < 5; ++repeat) {
      Key(window, QEvent::KeyRelease, true);
      Key(window, QEvent::KeyPress, true);
    }
    for (int repeat = 0; repeat < 5; ++repeat) {
      Key(window, QEvent::KeyRelease);
      Key(window, QEvent::KeyPress);
      QTest::qWait(5);
    }
    Settle();
    QCOMPARE(dialogs_.messages.size(), 0);
    Key(window, QEvent::KeyRelease);
    Settle();
    QCOMPARE(dialogs_.messages.size(), 1);
  }

  // Pressed in a box (or an editor) that then closed, or while the window was not active, the
  // key's repeats and its release reach the window: none of them is a command.
  void enterPressedElsewhereIsNoCommand() {
    auto form = StartOnSmsWithWrongFolder();
    QWidget box;
    box.show();
    Key(box.windowHandle(), QEvent::KeyPress);
    box.hide();
    for (int repeat = 0; repeat < 5; ++repeat) {
      Key(form->windowHandle(), QEvent::KeyRelease);
      Key(form->windowHandle(), QEvent::KeyPress);
      QTest::qWait(5);
    }
    Key(form->windowHandle(), QEvent::KeyRelease);
    Settle();
    QCOMPARE(dialogs_.messages.size(), 0);
    // The press of a pair that comes late (a busy machine) still bears its release's time.
    Key(box.windowHandle(), QEvent::KeyPress, false, 1000);
    Key(form->windowHandle(), QEvent::KeyRelease, false, 2000);
    Settle();
    Key(form->windowHandle(), QEvent::KeyPress, false, 2000);
    Key(form->windowHandle(), QEvent::KeyRelease, false, 3000);
    Settle();
    QCOMPARE(dialogs_.messages.size(), 0);
    // The next Enter is a command again.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    PressEnter(form->windowHandle());
    QCOMPARE(dialogs_.messages.size(), 1);

    // An auto-repeated press alone starts nothing either.
    Key(form->windowHandle(), QEvent::KeyPress, true);
    Key(form->windowHandle(), QEvent::KeyRelease);
    Settle();
    QCOMPARE(dialogs_.messages.size(), 1);
  }

  void enterThatConfirmsABoxDoesNotRunTheCommandAgain() {
    QtUserDialogs realDialogs;
    TBrickForm form(ProgramFolder(), realDialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Child<DirectoryEdit>(form, "DirEdit")->setText("/tmp/nothing");
    form.SMSBtnClick();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Enter goes down in the box, which closes at once, and comes up over the window.
    testing::BoxDriver driver(
        [](QWidget* box) { QTest::keyPress(box->windowHandle(), Qt::Key_Return); });
    PressEnter(form.windowHandle());
    QTRY_COMPARE(driver.boxes, 1);
    Key(form.windowHandle(), QEvent::KeyRelease);
    Settle();
    QCOMPARE(driver.boxes, 1);
    QVERIFY(!form.SkipNextKeyUp());
    // The next Enter is a command again.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    PressEnter(form.windowHandle());
    QTRY_COMPARE(driver.boxes, 2);
    CloseAtOnce(form);
  }

  void ctrlQEndsLikeTheLatch() {
    auto form = Start();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(form->Closing());
    QVERIFY(!Child<QWidget>(*form, "GlassButton1")->isEnabled());
  }

  // From the command line, a file manager or a second copy: the folder goes into the Setup
  // field as if typed, and is stored at the end.
  void aFolderFromOutsideGoesIntoTheSetupField() {
    {
      auto form = Start();
      Child<DirectoryEdit>(*form, "DirEdit")->setText("/old/Mail");
      CloseAtOnce(*form);
    }
    auto form = std::make_unique<TBrickForm>(ProgramFolder(), dialogs_);
    form->SetFolderArgument("/media/card/Mail");
    form->show();
    auto* field = Child<DirectoryEdit>(*form, "DirEdit");
    QCOMPARE(field->text(), QString("/media/card/Mail"));

    const auto drag = [&](const QString& path) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(path)});
      QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(form.get(), &enter);
      if (!enter.isAccepted()) return false;
      QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(form.get(), &drop);
      return true;
    };
    form->SMSBtnClick();
    const QString mail = ProgramFolder() + "/Mail";
    QVERIFY(QDir().mkpath(mail));
    QVERIFY(drag(mail));
    QCOMPARE(field->text(), mail);
    QCOMPARE(form->ActivePage(), Page::Setup);
    // A file is not taken.
    QVERIFY(!drag(ProgramFolder() + "/HISTORY.TXT"));
    QCOMPARE(field->text(), mail);

    form->SMSBtnClick();
    form->LaterCopyStarted("/media/other/Mail");
    QCOMPARE(field->text(), QString("/media/other/Mail"));
    QCOMPARE(form->ActivePage(), Page::Setup);
    form->LaterCopyStarted("");
    QCOMPARE(field->text(), QString("/media/other/Mail"));
    CloseAtOnce(*form);
    QFile ini(ProgramFolder() + "/ZIR_9210.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("DirEdit_Text=/media/other/Mail\r\n"));
  }

  // The session ends or the program is told to quit: the settings are saved as at a close.
  void theSessionsEndSavesTheSettings() {
    auto form = Start();
    Child<DirectoryEdit>(*form, "DirEdit")->setText("/media/card/Mail");
    form->SaveForSessionEnd();
    QFile ini(ProgramFolder() + "/ZIR_9210.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("DirEdit_Text=/media/card/Mail\r\n"));
    CloseAtOnce(*form);
  }

  void commandLabelPanelHidesOverItsLabels() {
    auto form = Start();
    form->SMSBtnClick();
    auto* panel = Child<QWidget>(*form, "CBAPanel");
    for (const char* name : {"CBA1Label", "CBA3Label"}) {
      form->CBA1MouseMove();
      QVERIFY(panel->isVisible());
      QTest::mouseMove(Child<QWidget>(*form, name));
      QVERIFY2(!panel->isVisible(), name);
    }
  }

  void setupFieldAtFirstStartIsReplacedByTyping() {
    auto form = Start();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto* edit = Child<DirectoryEdit>(*form, "DirEdit")->lineEdit();
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QString("(Your \"Mail\" folder)"));
    QTest::keyClicks(edit, "/home/anna/Mail");
    QCOMPARE(edit->text(), QString("/home/anna/Mail"));
  }

  void closeAnimationShrinksTheWindowInTwentySixTicks() {
    auto form = Start();
    Click(*form, "GlassButton1");
    QVERIFY(form->Closing());
    QVERIFY(form->isVisible());
    QVERIFY(!Child<QWidget>(*form, "GlassButton1")->isEnabled());
    form->close();  // a second request changes nothing
    for (int tick = 0; tick < 26; ++tick) form->Timer1Timer();
    QCOMPARE(form->height(), 4);
    QVERIFY(form->isVisible());
    form->Timer1Timer();
    QVERIFY(!form->isVisible());
    QVERIFY(QFile::exists(ProgramFolder() + "/ZIR_9210.ini"));
  }

  void clocksShowTheTime() {
    auto form = Start();
    form->Timer1Timer();
    const QString clock = Child<QLabel>(*form, "ClockLabel")->text();
    QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d$").match(clock).hasMatch(), qPrintable(clock));
    // The analog clock shows the time at which the window was shown.
    QCOMPARE(form->RxClock1GetTime(), QTime::fromString(form->ClockTimeText(), "HH:mm:ss"));
  }
};

}  // namespace mervatil

QTEST_MAIN(mervatil::BrickFormTest)
#include "brick_form_test.moc"
