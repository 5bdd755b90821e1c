/*
 * Tests the link label, which opens its URL through a replaceable opener when clicked. The opener
 * set in the test records each URL it is given instead of opening anything. The rows check that
 * only a left press released over the label opens the URL. Another test checks that markup in the
 * text is shown as plain text, in an underlined font.
 */
#include <QTest>

#include "shell/widgets/link_label.h"
#include "widget_test_suites.h"

namespace mervatil {
namespace {

class LinkLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void clickOpensTheUrl_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releasedAt");
    QTest::addColumn<bool>("opens");
    QTest::newRow("left click") << Qt::LeftButton << QPoint(20, 5) << true;
    QTest::newRow("right click") << Qt::RightButton << QPoint(20, 5) << false;
    // x 300 lies outside the 200-pixel-wide label, so letting go there abandons the click.
    QTest::newRow("let go outside") << Qt::LeftButton << QPoint(300, 5) << false;
  }
  void clickOpensTheUrl() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releasedAt);
    QFETCH(bool, opens);
    LinkLabel link("anna@example.org");
    link.resize(200, 13);
    link.setUrl(QUrl("mailto:anna@example.org"));
    QList<QUrl> opened;
    link.setUrlOpener([&opened](const QUrl& url) {
      opened << url;
      // Reports the open as successful.
      return true;
    });

    QTest::mousePress(&link, button, {}, QPoint(20, 5));
    QTest::mouseRelease(&link, button, {}, releasedAt);
    QCOMPARE(opened, opens ? QList<QUrl>{QUrl("mailto:anna@example.org")} : QList<QUrl>{});
  }

  void showsTheTextAsGiven() {
    LinkLabel link;
    link.setText("<b>Anna</b> <anna@example.org>");
    // Plain format keeps tags and angle brackets visible instead of letting them be read as rich
    // text.
    QCOMPARE(link.textFormat(), Qt::PlainText);
    QVERIFY(link.font().underline());
  }
};

}  // namespace

int widget_tests::runLinkLabelTests(int argc, char** argv) {
  LinkLabelTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace mervatil

#include "link_label_test.moc"
