#include <QFile>
#include <QLabel>
#include <QLineEdit>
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
    QCOMPARE(label->text(), QString("This build: Mervatil " MERVATIL_PROJECT_VERSION));
    QVERIFY(label->isVisible());
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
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
    Child<DirectoryEdit>(*form, "DirEdit")->setText("/tmp/nothing");
    QTest::keyRelease(form->windowHandle(), Qt::Key_Return);
    QCOMPARE(dialogs_.messages.size(), 0);  // on the Setup page Enter does nothing
    QCOMPARE(form->CommandMode(), 1);
    Click(*form, "SMSBtn");
    QTest::keyRelease(form->windowHandle(), Qt::Key_Return);
    QCOMPARE(dialogs_.messages,
             QStringList({"/tmp/nothing: this seems to be the wrong folder. Please go to setup "
                          "again."}));
  }

  void enterThatConfirmsABoxDoesNotRunTheCommandAgain() {
    QtUserDialogs realDialogs;
    TBrickForm form(ProgramFolder(), realDialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Child<DirectoryEdit>(form, "DirEdit")->setText("/tmp/nothing");
    form.SMSBtnClick();
    // Enter goes down in the box, which closes at once, and comes up over the window.
    testing::BoxDriver driver(
        [](QWidget* box) { QTest::keyPress(box->windowHandle(), Qt::Key_Return); });
    QTest::keyRelease(form.windowHandle(), Qt::Key_Return);
    QCOMPARE(driver.boxes, 1);
    QTest::keyRelease(form.windowHandle(), Qt::Key_Return);
    QCOMPARE(driver.boxes, 1);
    QVERIFY(!form.SkipNextKeyUp());
    // The next Enter is a command again.
    QTest::keyPress(form.windowHandle(), Qt::Key_Return);
    QTest::keyRelease(form.windowHandle(), Qt::Key_Return);
    QCOMPARE(driver.boxes, 2);
    CloseAtOnce(form);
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
