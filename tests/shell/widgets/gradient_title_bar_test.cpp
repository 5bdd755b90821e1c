/*
 * Renders the gradient title bar 300 pixels wide into an image and checks its colours. render can
 * also set the title's left edge. firstWhiteColumn scans the top 14 rows column by column for a
 * near-white pixel; the gradient is too dark there for white to come from anything but the title.
 * The tests check the vertical fade, a white title with a dark shadow, and that moving titleLeft
 * by 100 moves the text by exactly 100.
 */
#include <QTest>

#include "shell/widgets/gradient_title_bar.h"
#include "widget_test_suites.h"

namespace mervatil {
namespace {

// Each of red, green and blue may differ by at most tolerance, and alpha is ignored; the default 8
// allows for gradient rounding.
bool isNear(const QColor& actual, const QColor& expected, int tolerance = 8) {
  return std::abs(actual.red() - expected.red()) <= tolerance &&
         std::abs(actual.green() - expected.green()) <= tolerance &&
         std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Leftmost column holding a white pixel in the upper rows, where the gradient is still
// dark enough that white can only come from the title; -1 when there is none.
int firstWhiteColumn(const QImage& picture) {
  for (int x = 0; x < picture.width(); ++x) {
    for (int y = 0; y < 14; ++y) {
      // The tighter tolerance of 4 keeps lighter gradient pixels from being taken for text.
      if (isNear(picture.pixelColor(x, y), Qt::white, 4)) return x;
    }
  }
  return -1;
}

QImage render(const QString& title, int titleLeft = -1) {
  GradientTitleBar bar;
  // Only the width is set; the bar keeps its own height, which the fade test expects to be 25.
  bar.resize(300, bar.height());
  bar.setTitle(title);
  if (titleLeft >= 0) bar.setTitleLeft(titleLeft);
  return bar.grab().toImage();
}

class GradientTitleBarTest : public QObject {
  Q_OBJECT

 private slots:
  // Row 0 must be near (60, 0, 159) and row 24, the last, near white at the left, middle and
  // right, so colour changes only downwards.
  void fadesFromVioletBlueToWhiteDownwards() {
    const QImage picture = render(QString());
    QCOMPARE(picture.height(), 25);
    for (int x : {0, 150, 299}) {
      QVERIFY2(isNear(picture.pixelColor(x, 0), QColor(60, 0, 159)),
               qPrintable(QString::number(x)));
      QVERIFY2(isNear(picture.pixelColor(x, 24), Qt::white), qPrintable(QString::number(x)));
    }
  }

  void titleIsDrawnInWhiteWithABlackShadow() {
    // An empty title must leave no white in the top rows, so the white found with a title comes
    // from its text.
    QCOMPARE(firstWhiteColumn(render(QString())), -1);
    const QImage picture = render("Inbox");
    QVERIFY(firstWhiteColumn(picture) >= 0);
    bool hasShadow = false;
    for (int y = 0; y < picture.height() && !hasShadow; ++y) {
      // A near-black pixel within the first 80 columns stands for the shadow.
      for (int x = 0; x < 80 && !hasShadow; ++x) {
        hasShadow = isNear(picture.pixelColor(x, y), Qt::black, 30);
      }
    }
    QVERIFY(hasShadow);
  }

  void titleBeginsAtTitleLeft() {
    const int nearLeft = firstWhiteColumn(render("Inbox", 4));
    const int furtherRight = firstWhiteColumn(render("Inbox", 104));
    // Only the first position gets a range, 4 to 9, leaving room for the glyph's side bearing; the
    // second must be exactly 100 further, so titleLeft only shifts the text.
    QVERIFY2(nearLeft >= 4 && nearLeft < 10, qPrintable(QString::number(nearLeft)));
    QCOMPARE(furtherRight, nearLeft + 100);
  }
};

}  // namespace

int widget_tests::runGradientTitleBarTests(int argc, char** argv) {
  GradientTitleBarTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace mervatil

#include "gradient_title_bar_test.moc"
