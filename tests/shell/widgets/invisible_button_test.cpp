/*
 * Checks the invisible button, which paints nothing over its parent yet still acts as a button.
 * The tests place it on a red-filled parent and require every grabbed pixel to stay red. They also
 * check that a click emits clicked, that the hint doubles as the tooltip, and that pointerMoved
 * fires on moves made with no mouse button held.
 */
#include <QSignalSpy>
#include <QTest>

#include "shell/widgets/invisible_button.h"
#include "widget_test_suites.h"

namespace mervatil {
namespace {

class InvisibleButtonTest : public QObject {
  Q_OBJECT

 private slots:
  // The parent fills itself with red from its palette; any frame, background or text drawn by the
  // button would break the all-red check, even though it has text.
  void parentShowsThrough() {
    QWidget parent;
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::red);
    parent.setPalette(palette);
    parent.resize(40, 30);
    InvisibleButton button(&parent);
    button.setText("Reply");
    // The button lies fully inside the 40-by-30 parent, so every pixel it could draw is in the
    // grab.
    button.setGeometry(5, 5, 30, 20);
    parent.show();

    const QImage picture = parent.grab().toImage();
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        QCOMPARE(picture.pixelColor(x, y), QColor(Qt::red));
      }
    }
  }

  void clickEmitsClicked() {
    InvisibleButton button;
    button.resize(30, 20);
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);
  }

  void hintIsTheTooltip() {
    InvisibleButton button;
    button.setHint("Open the inbox");
    QCOMPARE(button.hint(), QString("Open the inbox"));
    QCOMPARE(button.toolTip(), QString("Open the inbox"));
    // Clearing the hint must clear the tooltip as well.
    button.setHint(QString());
    QVERIFY(button.toolTip().isEmpty());
  }

  // The window must be exposed before moves are delivered; each of the two moves must emit once
  // even though no mouse button is pressed.
  void pointerMovesAreReportedWithoutAButtonHeld() {
    InvisibleButton button;
    button.resize(30, 20);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy moves(&button, &InvisibleButton::pointerMoved);
    QTest::mouseMove(&button, QPoint(5, 5));
    QTest::mouseMove(&button, QPoint(12, 8));
    QCOMPARE(moves.count(), 2);
  }
};

}  // namespace

int widget_tests::runInvisibleButtonTests(int argc, char** argv) {
  InvisibleButtonTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace mervatil

#include "invisible_button_test.moc"
