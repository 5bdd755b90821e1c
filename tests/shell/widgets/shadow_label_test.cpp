/*
 * Tests the shadow label by painting it on an 80-by-30 white page and measuring what is not white.
 * LabelOnPage gives the label the pixel font and places it at (5, 5). inkBounds returns the
 * smallest rectangle covering every non-white pixel, and countPixels counts pixels of one exact
 * colour. One test paints the text alone and the shadow alone, each time making the other colour
 * transparent, and requires the shadow's bounds to be the text's shifted by the offset on both
 * axes. The other checks that the text covers the shadow when the two coincide.
 */
#include <QTest>

#include "shell/widgets/pixel_font.h"
#include "shell/widgets/shadow_label.h"
#include "widget_test_suites.h"

namespace mervatil {
namespace {

// The label on a white page, so that whatever it paints is what is not white.
struct LabelOnPage {
  QWidget page;
  // The page owns the label as its Qt parent, so it is deleted with the struct.
  ShadowLabel* label = new ShadowLabel("From:", &page);

  LabelOnPage() {
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, Qt::white);
    page.setPalette(palette);
    page.resize(80, 30);
    label->setFont(pixelFont("Verdana", 13, true));
    label->setGeometry(5, 5, 70, 20);
  }

  QImage picture() { return page.grab().toImage(); }
};

QRect inkBounds(const QImage& picture) {
  QRect bounds;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Uniting 1-by-1 rectangles grows bounds to enclose every non-white pixel; the first union
      // with the empty QRect gives just that pixel.
      if (picture.pixelColor(x, y) != QColor(Qt::white)) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

int countPixels(const QImage& picture, const QColor& color) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == color;
  }
  return count;
}

class ShadowLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void shadowLiesOffsetFromTheText_data() {
    QTest::addColumn<int>("offset");
    // -1 keeps the label's default offset, which the test then expects to be 1 pixel.
    QTest::newRow("default") << -1;
    QTest::newRow("three pixels") << 3;
  }
  void shadowLiesOffsetFromTheText() {
    QFETCH(int, offset);
    LabelOnPage textOnly;
    LabelOnPage shadowOnly;
    if (offset >= 0) {
      textOnly.label->setShadowOffset(offset);
      shadowOnly.label->setShadowOffset(offset);
    } else {
      offset = 1;
    }
    textOnly.label->setShadowColor(Qt::transparent);
    shadowOnly.label->setTextColor(Qt::transparent);
    shadowOnly.label->setShadowColor(Qt::black);

    const QRect text = inkBounds(textOnly.picture());
    QVERIFY(!text.isEmpty());
    // Both pictures draw the same glyphs, so the shadow's bounds must be the text's moved offset
    // pixels right and down.
    QCOMPARE(inkBounds(shadowOnly.picture()), text.translated(offset, offset));
  }

  void textIsPaintedOverTheShadow() {
    LabelOnPage onTop;
    // With offset 0 the shadow lies exactly under the text; no blue may remain, so the text must
    // be painted after the shadow.
    onTop.label->setShadowOffset(0);
    onTop.label->setTextColor(Qt::red);
    onTop.label->setShadowColor(Qt::blue);
    const QImage picture = onTop.picture();
    QVERIFY(countPixels(picture, Qt::red) > 0);
    QCOMPARE(countPixels(picture, Qt::blue), 0);
  }
};

}  // namespace

int widget_tests::runShadowLabelTests(int argc, char** argv) {
  ShadowLabelTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace mervatil

#include "shadow_label_test.moc"
