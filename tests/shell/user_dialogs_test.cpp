#include <QCloseEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "box_driver.h"
#include "shell/user_dialogs.h"

namespace mervatil {

// The real boxes, driven by keys and clicks sent to them while they are open.
class UserDialogsTest : public QObject {
  Q_OBJECT

 private:
  QtUserDialogs dialogs_;

  // What the window manager's close button sends.
  static void CloseFromTheTitleBar(QWidget* box) {
    QCloseEvent close;
    QCoreApplication::sendEvent(box->windowHandle(), &close);
  }

  static bool WaitForFocus(QWidget* widget) {
    for (int i = 0; i < 200 && !widget->hasFocus(); ++i) QTest::qWait(10);
    QTest::qWait(20);
    return widget->hasFocus();
  }

 private slots:
  void yesNoBoxEndsOnlyByItsButtons_data() {
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("No by click") << false << false;
    QTest::newRow("Yes by click") << true << false;
    QTest::newRow("Yes by Enter") << true << true;
  }
  void yesNoBoxEndsOnlyByItsButtons() {
    QFETCH(bool, answerYes);
    QFETCH(bool, byKey);
    QString title;
    bool openAfterEscape = false;
    bool openAfterClose = false;
    Qt::WindowFlags flags;
    testing::BoxDriver driver([&](QWidget* box) {
      auto* messageBox = qobject_cast<QMessageBox*>(box);
      title = box->windowTitle();
      flags = box->windowFlags();
      QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
      openAfterEscape = box->isVisible();
      CloseFromTheTitleBar(box);
      QCoreApplication::processEvents();
      openAfterClose = box->isVisible();
      if (byKey) {
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
      } else {
        messageBox->button(answerYes ? QMessageBox::Yes : QMessageBox::No)->click();
      }
    });
    const bool answer = dialogs_.AskYesNo(nullptr, "Caution!", "File exists already!");
    QCOMPARE(driver.boxes, 1);
    QCOMPARE(title, QString("Caution!"));
    QVERIFY(openAfterEscape);
    QVERIFY(openAfterClose);
    QCOMPARE(answer, answerYes);
    // A title bar without buttons that would do nothing.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
      QVERIFY(!flags.testFlag(button));
  }

  void textBoxStartsWithTheCaretBehindTheText() {
    QString selected = "?";
    int caret = -1;
    testing::BoxDriver driver([&](QWidget* box) {
      auto* edit = box->findChild<QLineEdit*>();
      if (!edit || !WaitForFocus(edit)) {
        box->close();
        return;
      }
      selected = edit->selectedText();
      caret = edit->cursorPosition();
      QTest::keyClicks(edit, "Anna");
      QTest::keyClick(edit, Qt::Key_Return);
    });
    const auto line = dialogs_.AskText(nullptr, "Enter new contact", "+49111=");
    QCOMPARE(selected, QString());
    QCOMPARE(caret, 7);
    QCOMPARE(line, std::optional<QString>("+49111=Anna"));
  }

  // The program is told to end (a signal, the session) while the box is open: every event loop
  // stops, the box is left unanswered and neither answer is acted on. Last: the loops of this
  // test program stay stopped.
  void aBoxOpenWhenTheProgramEndsGivesNoAnswer() {
    testing::BoxDriver driver([](QWidget*) { QCoreApplication::exit(0); });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             dialogs_.AskYesNo(nullptr, "Caution!", "File exists already!"));
    QCOMPARE(driver.boxes, 1);
  }
};

}  // namespace mervatil

QTEST_MAIN(mervatil::UserDialogsTest)
#include "user_dialogs_test.moc"
