/*
 * Tests the radio list, a column of radio buttons named option0, option1 and so on by index, which
 * reports a user's check through checkClicked with that index. ThreeOptions builds and shows a
 * list of three items and spies on the signal from the start, so checkedIndexes lists every
 * reported index in order. Only a click on the round mark or Space chooses; clicks on the text and
 * arrow keys do not. Re-checking the marked option reports again. setCheckedIndex never reports
 * and treats out-of-range values as none, and clear resets both items and mark.
 */
#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "shell/widgets/radio_list.h"
#include "widget_test_suites.h"

namespace mervatil {
namespace {

// Three options, shown so that they have their places.
struct ThreeOptions {
  RadioList list;
  // Declared after list, and members are built in declaration order, so the spy attaches to an
  // existing list.
  QSignalSpy checks{&list, &RadioList::checkClicked};

  ThreeOptions() {
    for (const char* text : {"Inbox", "Sent", "Drafts"}) list.addItem(text);
    list.resize(120, 60);
    // Shown so the buttons are laid out and the click positions fall on them.
    list.show();
  }

  QRadioButton* option(int index) {
    // Returns null when no option has that index.
    return list.findChild<QRadioButton*>(QString("option%1").arg(index));
  }

  QList<int> checkedIndexes() const {
    QList<int> indexes;
    // The first argument of each emission is the checked index.
    for (const QList<QVariant>& arguments : checks) indexes << arguments.at(0).toInt();
    return indexes;
  }
};

class RadioListTest : public QObject {
  Q_OBJECT

 private slots:
  void clickChecksAndReports_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("where");
    // (6, 6) lies on the round mark at the left of an option.
    QTest::newRow("first, on the mark") << 0 << QPoint(6, 6);
    QTest::newRow("third, on the mark") << 2 << QPoint(6, 6);
  }
  void clickChecksAndReports() {
    QFETCH(int, index);
    QFETCH(QPoint, where);
    ThreeOptions options;
    QCOMPARE(options.list.checkedIndex(), -1);
    QTest::mouseClick(options.option(index), Qt::LeftButton, {}, where);
    QCOMPARE(options.checkedIndexes(), QList<int>{index});
    QCOMPARE(options.list.checkedIndex(), index);
  }

  void clickOnTheTextChoosesNothing() {
    ThreeOptions options;
    options.list.setCheckedIndex(0);
    // x 26 and x 60 fall on the text beside the mark, so neither click moves the mark from option
    // 0 or emits.
    QTest::mouseClick(options.option(2), Qt::LeftButton, {}, QPoint(26, 6));
    QTest::mouseClick(options.option(2), Qt::LeftButton, {}, QPoint(60, 6));
    QCOMPARE(options.checkedIndexes(), QList<int>{});
    QCOMPARE(options.list.checkedIndex(), 0);
  }

  void checkingTheMarkedOptionReportsAgain() {
    ThreeOptions options;
    options.list.setCheckedIndex(1);
    QTest::mouseClick(options.option(1), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(options.option(1), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::keyClick(options.option(1), Qt::Key_Space);
    // Two clicks and a Space on the already checked option each emit, giving three reports of 1.
    QCOMPARE(options.checkedIndexes(), (QList<int>{1, 1, 1}));
    QCOMPARE(options.list.checkedIndex(), 1);
  }

  void spaceChecksTheFocusedOption() {
    ThreeOptions options;
    options.option(2)->setFocus();
    QTest::keyClick(options.option(2), Qt::Key_Space);
    QCOMPARE(options.checkedIndexes(), QList<int>{2});
    QCOMPARE(options.list.checkedIndex(), 2);
  }

  // Focus needs an active window; Down moves focus from option0 to option1 but leaves option0
  // checked and emits nothing.
  void arrowKeysMoveTheFocusWithoutChoosing() {
    ThreeOptions options;
    options.list.setCheckedIndex(0);
    QApplication::setActiveWindow(&options.list);
    QVERIFY(QTest::qWaitForWindowActive(&options.list));
    options.option(0)->setFocus();
    QTest::keyClick(options.option(0), Qt::Key_Down);
    QVERIFY(options.option(1)->hasFocus());
    QCOMPARE(options.checkedIndexes(), QList<int>{});
    QCOMPARE(options.list.checkedIndex(), 0);
  }

  void ampersandsAreShownAsTheyAre() {
    ThreeOptions options;
    options.list.addItem("Date & Time");
    // The ampersand is doubled in the button text so it is not read as a shortcut marker, and that
    // doubled form is what text() returns.
    QCOMPARE(options.option(3)->text(), QString("Date && Time"));
  }

  void settingTheMarkIsNotReported_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("checked");
    QTest::newRow("in the list") << 2 << 2;
    QTest::newRow("negative") << -1 << -1;
    // 3 is one past the last of three items and, like -1, leaves no option checked.
    QTest::newRow("past the end") << 3 << -1;
  }
  void settingTheMarkIsNotReported() {
    QFETCH(int, index);
    QFETCH(int, checked);
    ThreeOptions options;
    options.list.setCheckedIndex(0);
    options.list.setCheckedIndex(index);
    QCOMPARE(options.list.checkedIndex(), checked);
    // Exactly the option at checked is ticked, none for -1.
    for (int i = 0; i < options.list.count(); ++i) {
      QCOMPARE(options.option(i)->isChecked(), i == checked);
    }
    // setCheckedIndex emits nothing, even when it moves the mark.
    QVERIFY(options.checks.isEmpty());
  }

  void clearEmptiesTheList() {
    ThreeOptions options;
    options.list.setCheckedIndex(1);
    options.list.clear();
    QCOMPARE(options.list.count(), 0);
    QCOMPARE(options.list.checkedIndex(), -1);

    // After clear, indexes restart at 0, so the new item is option0 and clicking its mark reports
    // 0.
    options.list.addItem("Outbox");
    QCOMPARE(options.list.count(), 1);
    QCOMPARE(options.option(0)->text(), QString("Outbox"));
    QCOMPARE(options.list.checkedIndex(), -1);
    QTest::mouseClick(options.option(0), Qt::LeftButton, {}, QPoint(6, 6));
    QCOMPARE(options.checkedIndexes(), QList<int>{0});
  }
};

}  // namespace

int widget_tests::runRadioListTests(int argc, char** argv) {
  RadioListTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace mervatil

#include "radio_list_test.moc"
