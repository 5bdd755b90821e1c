/*
 * Checks the analog clock widget by rendering it at fixed times and reading back pixels.
 * drawClockAt builds a 37-pixel clock whose time provider returns a captured time, then grabs it
 * into an image. handDirections samples four points around the centre and turns the picture into a
 * bitmask of Direction flags. The data-driven test compares that mask with the expected hands.
 * Other tests check that the provider is asked once per paint and that 12:00 and 0:00 render
 * identically.
 */
#include <QTest>

#include "shell/widgets/analog_clock.h"
#include "widget_test_suites.h"

namespace mervatil {
namespace {

// Bit flags, so several directions combine with | into one int; 0 means no hand was found at any
// sample point.
enum Direction { Up = 1, Right = 2, Down = 4, Left = 8 };

// Which of the four directions have a hand in them, looked at a third of the way from the
// centre to the rim: inside every hand's reach, outside the hub and the hour marks.
int handDirections(const QImage& face) {
  // On the 37-pixel face centre is 18 and reach is 6, so the samples are (18,12), (24,18), (18,24)
  // and (12,18).
  const int centre = face.width() / 2;
  const int reach = face.width() / 6;
  // Any pixel whose lightness is below 200 on the 0 to 255 scale counts as a hand, so the pale
  // face and light edges are not.
  const auto inked = [&](int x, int y) { return face.pixelColor(x, y).lightness() < 200; };
  return (inked(centre, centre - reach) ? Up : 0) | (inked(centre + reach, centre) ? Right : 0) |
         (inked(centre, centre + reach) ? Down : 0) | (inked(centre - reach, centre) ? Left : 0);
}

QImage drawClockAt(const QTime& time) {
  AnalogClock clock;
  clock.resize(37, 37);
  clock.setTimeProvider([time] { return time; });
  return clock.grab().toImage();
}

class AnalogClockTest : public QObject {
  Q_OBJECT

 private slots:
  // A second grab must call the provider again, so the widget may not keep the time between
  // paints.
  void asksTheProviderOnEveryPaint() {
    AnalogClock clock;
    clock.resize(37, 37);
    int asked = 0;
    clock.setTimeProvider([&asked] {
      ++asked;
      return QTime(10, 8);
    });
    clock.grab();
    QCOMPARE(asked, 1);
    clock.grab();
    QCOMPARE(asked, 2);
  }

  // At 0:00 every hand points up. At 3:00 the minute hand gives Up and the hour hand Right. The
  // 15:00 and 21:00 rows show hours are taken modulo 12, and the 45-second row needs a hand
  // reaching left.
  void handsPointAtTheTime_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("directions");
    QTest::newRow("midnight") << QTime(0, 0) << int(Up);
    QTest::newRow("noon") << QTime(12, 0) << int(Up);
    QTest::newRow("three") << QTime(3, 0) << (Up | Right);
    QTest::newRow("fifteen hundred") << QTime(15, 0) << (Up | Right);
    QTest::newRow("nine") << QTime(21, 0) << (Up | Left);
    QTest::newRow("seconds") << QTime(0, 0, 45) << (Up | Left);
    QTest::newRow("half past six and a half minute") << QTime(6, 30, 30) << int(Down);
    // An invalid QTime must leave all four sample points uninked.
    QTest::newRow("no time") << QTime() << 0;
  }
  void handsPointAtTheTime() {
    QFETCH(QTime, time);
    QFETCH(int, directions);
    QCOMPARE(handDirections(drawClockAt(time)), directions);
  }

  // QImage equality compares pixel by pixel, so both times must paint identically.
  void noonAndMidnightLookAlike() { QCOMPARE(drawClockAt(QTime(12, 0)), drawClockAt(QTime(0, 0))); }
};

}  // namespace

int widget_tests::runAnalogClockTests(int argc, char** argv) {
  AnalogClockTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace mervatil

#include "analog_clock_test.moc"
