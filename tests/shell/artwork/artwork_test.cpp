/*
 * Checks the program's painted pictures through QtTest data-driven slots: each _data slot fills a
 * table of rows and its partner fetches one row per run. The phone picture is probed at fixed
 * coordinates where the window places its screen, labels and keys, comparing gray levels against
 * limits. The smaller pictures are checked for size at the screen's device pixel ratio, for
 * transparency and for being distinct.
 */
#include "shell/artwork/artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QTest>

namespace {

using mervatil::PageIconKind;

// Gray level from 0 for black to 255 for white, as qGray weighs the pixel's red, green and blue.
int Brightness(const QImage& image, QPoint at) {
  return qGray(image.pixel(at));
}

// The centre of a rectangle and a point just inside each corner, so that a drawing off by a few
// pixels shows.
QList<QPoint> InnerPoints(const QRect& rect) {
  // Two pixels in from each side, so the probes miss the border of the rectangle itself.
  const QRect inner = rect.adjusted(2, 2, -2, -2);
  return {rect.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(),
          inner.bottomRight()};
}

}  // namespace

class ArtworkTest : public QObject {
  Q_OBJECT

 private slots:
  void sizes_data();
  void sizes();
  void envelopesHaveTransparentCorners_data();
  void envelopesHaveTransparentCorners();
  void envelopesDifferAndOnlyThreeExist();
  void phoneIsDarkWhereTheWindowPutsItsScreenAndPageLabels_data();
  void phoneIsDarkWhereTheWindowPutsItsScreenAndPageLabels();
  void phoneHasLightCommandKeysAndLatch_data();
  void phoneHasLightCommandKeysAndLatch();
  void applicationIconComesInSeveralSizes();
};

void ArtworkTest::sizes_data() {
  QTest::addColumn<QPixmap>("picture");
  QTest::addColumn<QSize>("size");
  QTest::newRow("phone") << mervatil::PhonePicture() << QSize(640, 264);
  QTest::newRow("sms icon") << mervatil::PageIcon(PageIconKind::Sms) << QSize(32, 32);
  QTest::newRow("calc icon") << mervatil::PageIcon(PageIconKind::Calc) << QSize(32, 32);
  QTest::newRow("about icon") << mervatil::PageIcon(PageIconKind::About) << QSize(32, 32);
  QTest::newRow("people icon") << mervatil::PageIcon(PageIconKind::People) << QSize(32, 32);
  QTest::newRow("setup icon") << mervatil::PageIcon(PageIconKind::Setup) << QSize(32, 32);
  QTest::newRow("about picture") << mervatil::AboutPicture() << QSize(169, 125);
  QTest::newRow("setup picture") << mervatil::SetupPicture() << QSize(125, 109);
  // Three rows each for envelope and kind pictures, indices 0 to 2, all 16 by 16.
  for (int i = 0; i < 3; ++i) {
    QTest::newRow(qPrintable(QStringLiteral("envelope %1").arg(i)))
        << mervatil::EnvelopeIcon(i) << QSize(16, 16);
    QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(i)))
        << mervatil::KindPicture(i) << QSize(16, 16);
  }
}

void ArtworkTest::sizes() {
  QFETCH(QPixmap, picture);
  QFETCH(QSize, size);
  // Painted with as many pixels as the screen has, never enlarged from fewer.
  const qreal ratio = qApp->devicePixelRatio();
  QCOMPARE(picture.devicePixelRatio(), ratio);
  QCOMPARE(picture.deviceIndependentSize(), QSizeF(size));
  // At a ratio of 2 the phone picture must be 1280 by 528 device pixels while still reporting 640
  // by 264.
  QCOMPARE(picture.size(), size * ratio);
  // Something was painted, not just an empty transparent rectangle.
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  bool painted = false;
  for (int y = 0; y < image.height() && !painted; ++y) {
    for (int x = 0; x < image.width() && !painted; ++x) painted = qAlpha(image.pixel(x, y)) > 0;
  }
  QVERIFY(painted);
}

void ArtworkTest::envelopesHaveTransparentCorners_data() {
  QTest::addColumn<int>("index");
  for (int i = 0; i < 3; ++i) QTest::newRow(qPrintable(QString::number(i))) << i;
}

void ArtworkTest::envelopesHaveTransparentCorners() {
  QFETCH(int, index);
  const QImage image = mervatil::EnvelopeIcon(index).toImage();
  QVERIFY(image.hasAlphaChannel());
  for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)}) {
    QCOMPARE(qAlpha(image.pixel(corner)), 0);
  }
  // The envelope itself is opaque in the middle.
  QCOMPARE(qAlpha(image.pixel(7, 8)), 255);
}

void ArtworkTest::envelopesDifferAndOnlyThreeExist() {
  const QImage sent = mervatil::EnvelopeIcon(0).toImage();
  const QImage received = mervatil::EnvelopeIcon(1).toImage();
  const QImage spare = mervatil::EnvelopeIcon(2).toImage();
  QVERIFY(sent != received);
  QVERIFY(sent != spare);
  QVERIFY(received != spare);
  // Indices outside 0 to 2 yield a null pixmap rather than a picture.
  QVERIFY(mervatil::EnvelopeIcon(-1).isNull());
  QVERIFY(mervatil::EnvelopeIcon(3).isNull());
}

void ArtworkTest::phoneIsDarkWhereTheWindowPutsItsScreenAndPageLabels_data() {
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<int>("darkest_allowed");
  // The pages cover the screen; anything light left round their edges would show.
  QTest::newRow("screen") << QRect(96, 36, 433, 149) << 30;
  QTest::newRow("left panel") << QRect(38, 38, 59, 143) << 30;
  QTest::newRow("command labels") << QRect(468, 38, 61, 145) << 30;
  // White labels go on these keys.
  QTest::newRow("Setup key") << QRect(64, 245, 45, 13) << 70;
  QTest::newRow("SMS key") << QRect(176, 245, 45, 13) << 70;
  QTest::newRow("People key") << QRect(306, 245, 45, 13) << 70;
  QTest::newRow("Calc key") << QRect(360, 245, 45, 13) << 70;
  QTest::newRow("About key") << QRect(418, 245, 45, 13) << 70;
}

void ArtworkTest::phoneIsDarkWhereTheWindowPutsItsScreenAndPageLabels() {
  QFETCH(QRect, rect);
  QFETCH(int, darkest_allowed);
  const QImage phone = mervatil::PhonePicture().toImage();
  // Five probes per rectangle; each must be dark enough and fully opaque, and a failure message
  // gives the point and its gray level.
  for (const QPoint& point : InnerPoints(rect)) {
    QVERIFY2(Brightness(phone, point) <= darkest_allowed,
             qPrintable(QStringLiteral("at %1,%2: %3")
                            .arg(point.x())
                            .arg(point.y())
                            .arg(Brightness(phone, point))));
    QCOMPARE(qAlpha(phone.pixel(point)), 255);
  }
}

void ArtworkTest::phoneHasLightCommandKeysAndLatch_data() {
  QTest::addColumn<QPoint>("on_key");
  QTest::addColumn<QPoint>("beside_key");
  // Near the top and the bottom of each command key's face (clear of its dark mark) and the
  // lid left of the key: a key drawn a few pixels off misses one of them.
  const QRect command_keys[] = {
      {548, 40, 45, 37}, {548, 76, 45, 33}, {548, 108, 45, 37}, {548, 144, 45, 37}};
  for (int i = 0; i < 4; ++i) {
    const QRect key = command_keys[i];
    const QPoint beside(key.left() - 8, key.center().y());
    QTest::addRow("command key %d top", i + 1) << QPoint(key.center().x(), key.top() + 3) << beside;
    QTest::addRow("command key %d bottom", i + 1)
        << QPoint(key.center().x(), key.bottom() - 5) << beside;
  }
  QTest::newRow("latch") << QPoint(266, 14) << QPoint(250, 14);
}

void ArtworkTest::phoneHasLightCommandKeysAndLatch() {
  QFETCH(QPoint, on_key);
  QFETCH(QPoint, beside_key);
  const QImage phone = mervatil::PhonePicture().toImage();
  // The face must be light in absolute terms and at least 40 levels brighter than the lid beside
  // it.
  QVERIFY2(Brightness(phone, on_key) >= 160,
           qPrintable(QString::number(Brightness(phone, on_key))));
  QVERIFY(Brightness(phone, on_key) > Brightness(phone, beside_key) + 40);
}

// Only checks that these three sizes are among those available; others may be present too.
void ArtworkTest::applicationIconComesInSeveralSizes() {
  const QIcon icon = mervatil::ApplicationIcon();
  QVERIFY(!icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  QVERIFY(sizes.contains(QSize(16, 16)));
  QVERIFY(sizes.contains(QSize(32, 32)));
  QVERIFY(sizes.contains(QSize(256, 256)));
}

// Creates the application object before any slot runs, which qApp in sizes depends on.
QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
