/*
 * Drives the calculator widget through its buttons and the keyboard, and checks the text of its
 * display label. keyName maps each key character to the object name of its push button. clickKeys
 * finds each button by that name under the calculator and clicks it, so each row's key string is a
 * sequence of button presses. The rows fix entry and evaluation rules: a twelve-digit limit,
 * strictly left-to-right operations, rounding to the display width, and Error on overflow or
 * division by zero. Two further tests let another owner reparent or delete the display label.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/widgets/calculator.h"
#include "widget_test_suites.h"

namespace mervatil {
namespace {

// Digits map to key0 to key9; minus, times, divide and sign use the Unicode signs rather than
// ASCII, so row strings must be written with those characters.
QString keyName(QChar key) {
  if (key.isDigit()) return QString("key%1").arg(key.digitValue());
  switch (key.unicode()) {
    case '.':
      return "keyPoint";
    case '+':
      return "keyAdd";
    case u'−':
      return "keySubtract";
    case u'×':
      return "keyMultiply";
    case u'÷':
      return "keyDivide";
    case '=':
      return "keyEquals";
    case 'C':
      return "keyClear";
    case u'±':
      return "keySign";
  }
  // An unknown character aborts the whole run instead of passing silently as no key press.
  qFatal("no key for %s", qPrintable(QString(key)));
}

void clickKeys(Calculator& calculator, const QString& keys) {
  for (QChar key : keys) {
    auto* button = calculator.findChild<QPushButton*>(keyName(key));
    // On a missing button QVERIFY2 records the failure and returns from clickKeys, so the
    // remaining keys are not pressed.
    QVERIFY2(button, qPrintable(keyName(key)));
    button->click();
  }
}

// Fills the keys and display columns declared by the current _data function.
void addRow(const char* name, const QString& keys, const QString& display) {
  QTest::newRow(name) << keys << display;
}

class CalculatorTest : public QObject {
  Q_OBJECT

 private slots:
  void keysShowOnTheDisplay_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    addRow("nothing keyed", "", "0");
    addRow("leading zeros", "007", "7");
    addRow("second point ignored", "3..5", "3.5");
    addRow("point first", ".", "0.");
    addRow("twelve digits at most", "1234567890123", "123456789012");
    addRow("operand waits", "12+", "12");
    addRow("second operand", "12+7", "7");
    addRow("sum", "12+7=", "19");
    addRow("negative difference", "9−12=", "-3");
    addRow("half", "7÷2=", "3.5");
    // Each operator first applies the pending one: pressing × turns 2+3 into 5, then 5×4 gives 20,
    // with no precedence for ×.
    addRow("left to right", "2+3×4=", "20");
    addRow("running total", "2+3×", "5");
    // A second operator replaces the first, so 2+−3 evaluates as 2−3 = -1.
    addRow("operator changed", "2+−3=", "-1");
    // With no second operand keyed, the displayed 2 is used again: 2+2 = 4.
    addRow("operand repeated", "2+=", "4");
    addRow("result carried on", "2+3=+1=", "6");
    addRow("digit after result starts anew", "2+3=4", "4");
    addRow("sign", "5±+2=", "-3");
    addRow("sign of a result", "2+3=±+1=", "-4");
    addRow("binary fraction", "0.1+0.2=", "0.3");
    addRow("third", "1÷3=", "0.33333333333");
    // Results are rounded to twelve digits, counting the leading zero: 2÷3 shows 0.66666666667.
    addRow("rounded", "2÷3=", "0.66666666667");
    addRow("twelve digit result", "999999×999999=", "999998000001");
    // 999999×9999999 = 9999989000001 needs thirteen digits, so it shows Error, while
    // 0.000001×0.000001 = 1e-12 rounds to 0 instead of failing.
    addRow("too large", "999999×9999999=", "Error");
    addRow("too small", "0.000001×0.000001=", "0");
    addRow("division by zero", "1÷0=", "Error");
    addRow("division by zero at once", "1÷0+", "Error");
    // After Error, operators and ± are ignored until a digit is keyed, and that digit starts a
    // fresh entry.
    addRow("operations wait for a digit after an error", "1÷0=+±=", "Error");
    addRow("digit after error starts anew", "1÷0=5+1=", "6");
    addRow("clear", "12+7C", "0");
    addRow("clear forgets the operation", "12+7C3=", "3");
    addRow("clear after error", "1÷0=C", "0");
  }
  void keysShowOnTheDisplay() {
    QFETCH(QString, keys);
    QFETCH(QString, display);
    Calculator calculator;
    clickKeys(calculator, keys);
    QCOMPARE(calculator.display()->text(), display);
  }

  // Keyboard entry uses ASCII: * for times, Return for equals, Escape for clear; x is no key and
  // leaves the display unchanged.
  void typedKeysWorkLikeClickedOnes() {
    Calculator calculator;
    QTest::keyClicks(&calculator, "12+7");
    QTest::keyClick(&calculator, Qt::Key_Return);
    QCOMPARE(calculator.display()->text(), QString("19"));
    QTest::keyClicks(&calculator, "x");
    QCOMPARE(calculator.display()->text(), QString("19"));
    QTest::keyClicks(&calculator, "*2=");
    QCOMPARE(calculator.display()->text(), QString("38"));
    QTest::keyClick(&calculator, Qt::Key_Escape);
    QCOMPARE(calculator.display()->text(), QString("0"));
  }

  // The display is a child named display. After it is moved to another parent it still gets
  // updates, and deleting the calculator deletes it too, as the nulled QPointer shows.
  void displayKeepsWorkingOnAnotherParent() {
    QWidget screen;
    auto* calculator = new Calculator(&screen);
    QLabel* display = calculator->display();
    QCOMPARE(display->objectName(), QString("display"));
    display->setParent(&screen);
    clickKeys(*calculator, "12+7=");
    QCOMPARE(display->text(), QString("19"));

    QPointer<QLabel> watched = display;
    delete calculator;
    QVERIFY(watched.isNull());
  }

  // Once the new owner deletes the label, display() returns null, and the clicks after that must
  // not touch it; the test passes by not crashing.
  void keysWorkAfterTheOwnerDeletedTheDisplay() {
    QWidget screen;
    Calculator calculator;
    calculator.display()->setParent(&screen);
    delete calculator.display();
    QCOMPARE(calculator.display(), nullptr);
    clickKeys(calculator, "1+");
  }
};

}  // namespace

int widget_tests::runCalculatorTests(int argc, char** argv) {
  CalculatorTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace mervatil

#include "calculator_test.moc"
