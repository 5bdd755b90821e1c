/*
 * Builds the keyboard as a list of key rectangles, each with a style and a legend, then paints a
 * recessed well and every cap over it. The three upper rows are spread proportionally over the
 * full width by AddRow, from relative key widths. The bottom row is placed by hand, so that its
 * page keys cover the window's label rectangles from the layout. DrawKeyboard rebuilds the list on
 * each call, and ColoursOf turns each key's style into its cap colours.
 */
#include "shell/artwork/paint_kit.h"
#include "shell/artwork/phone_features.h"
#include "shell/artwork/phone_layout.h"

#include <QFont>
#include <QString>

#include <vector>

namespace mervatil {
namespace {

using namespace phone_layout;

enum class KeyStyle { Letter, Function, Page };

struct Key {
  QRectF rect;
  KeyStyle style;
  QString legend;  // only a hint of print, too small to read
};

KeyCapColours ColoursOf(KeyStyle style) {
  switch (style) {
    case KeyStyle::Letter:
      return {QColor(0x72, 0x76, 0x7c), QColor(0x45, 0x48, 0x4d), QColor(0x17, 0x18, 0x1a), 110};
    case KeyStyle::Function:
      return {QColor(0x58, 0x5b, 0x61), QColor(0x33, 0x36, 0x3a), QColor(0x15, 0x16, 0x18), 80};
    case KeyStyle::Page:
      // Dark, so that the window's white labels stand out on them.
      return {QColor(0x36, 0x39, 0x3e), QColor(0x19, 0x1a, 0x1d), QColor(0x0b, 0x0c, 0x0d), 70};
  }
  // Reached only for a value outside the enum; it gives default-constructed colours.
  return {};
}

constexpr qreal kLeft = 20;
constexpr qreal kRight = 620;
constexpr qreal kGap = 3;
// Rows start 14 apart and are 12 high, leaving 2-pixel gaps. The third row ends at 241.5, and the
// bottom row starts at 243.5.
constexpr qreal kRowTops[] = {201.5, 215.5, 229.5};
constexpr qreal kRowHeight = 12;

struct RowKey {
  qreal units;
  KeyStyle style;
  const char* legend;
};

// Lays a row of keys given in key widths over the keyboard's full width.
void AddRow(std::vector<Key>& keys, qreal top, std::initializer_list<RowKey> row) {
  qreal units = 0;
  for (const RowKey& key : row) units += key.units;
  // A row of N units spans N·unit − kGap, because every key gives up one gap, so unit = 603 / N.
  // For example, the top row has 11.9 units, which gives unit ≈ 50.67 and letters ≈ 47.67 wide,
  // and its last key ends exactly at 620.
  const qreal unit = (kRight - kLeft + kGap) / units;
  qreal x = kLeft;
  for (const RowKey& key : row) {
    const qreal width = key.units * unit - kGap;
    keys.push_back({QRectF(x, top, width, kRowHeight), key.style, QString::fromUtf8(key.legend)});
    x += width + kGap;
  }
}

void AddBottomRow(std::vector<Key>& keys) {
  // The page keys cover the window's label rectangles with a small margin; the keys between
  // them fill the gaps.
  const qreal top = kPageKeyLabels[0].top() - 1.5;
  const qreal height = kPageKeyLabels[0].height() + 3;
  auto add = [&](qreal left, qreal right, KeyStyle style, const char* legend) {
    keys.push_back({QRectF(left, top, right - left, height), style, QString::fromUtf8(legend)});
  };
  add(kLeft, 60, KeyStyle::Function, "Ctrl");
  add(62, 111, KeyStyle::Page, "");  // Setup
  add(114, 171, KeyStyle::Function, "Chr");
  add(174, 223, KeyStyle::Page, "");    // SMS
  add(226, 301, KeyStyle::Letter, "");  // space bar
  add(304, 354, KeyStyle::Page, "");    // People
  add(357, 408, KeyStyle::Page, "");    // Calc
  add(411, 466, KeyStyle::Page, "");    // About
  add(469, 512, KeyStyle::Function, "Menu");
  // Arrow keys: left, up over down, right.
  add(515, 547, KeyStyle::Function, "\u25C2");
  // Up and down share the row height, each 16/2 − 0.75 = 7.25 high. Up runs from 243.5 to 250.75
  // and down from 252.25 to 259.5, leaving a 1.5-pixel gap between them.
  keys.push_back({QRectF(550, top, 34, height / 2 - 0.75), KeyStyle::Function, ""});
  keys.push_back(
      {QRectF(550, top + height / 2 + 0.75, 34, height / 2 - 0.75), KeyStyle::Function, ""});
  add(587, kRight, KeyStyle::Function, "\u25B8");
}

std::vector<Key> KeyboardKeys() {
  std::vector<Key> keys;
  const KeyStyle L = KeyStyle::Letter;
  const KeyStyle F = KeyStyle::Function;
  AddRow(keys, kRowTops[0],
         {{1, L, "Q"},
          {1, L, "W"},
          {1, L, "E"},
          {1, L, "R"},
          {1, L, "T"},
          {1, L, "Y"},
          {1, L, "U"},
          {1, L, "I"},
          {1, L, "O"},
          {1, L, "P"},
          {1.9, F, "\u2190"}});
  AddRow(keys, kRowTops[1],
         {{1.45, F, "Tab"},
          {1, L, "A"},
          {1, L, "S"},
          {1, L, "D"},
          {1, L, "F"},
          {1, L, "G"},
          {1, L, "H"},
          {1, L, "J"},
          {1, L, "K"},
          {1, L, "L"},
          {1.45, F, "\u21B5"}});
  AddRow(keys, kRowTops[2],
         {{1.6, F, "\u21E7"},
          {1, L, "Z"},
          {1, L, "X"},
          {1, L, "C"},
          {1, L, "V"},
          {1, L, "B"},
          {1, L, "N"},
          {1, L, "M"},
          {1, L, ","},
          {1, L, "."},
          {1.3, F, "\u21E7"}});
  AddBottomRow(keys);
  return keys;
}

void DrawWell(QPainter& painter) {
  const QPainterPath well = RoundedRectPath(kKeyboardWell, 8);
  painter.setPen(Qt::NoPen);
  painter.setBrush(VerticalGradient(
      kKeyboardWell, {{0.0, QColor(0x1c, 0x1d, 0x20)}, {1.0, QColor(0x27, 0x29, 0x2c)}}));
  painter.drawPath(well);
  // The inner shadow darkens the well's rim before the highlight is drawn over it.
  DrawInnerShadow(painter, well, 3, QColor(0, 0, 0, 230));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 36), 1.0));
  // The ring is widened by half a pixel on each side and lowered by up to one pixel, so the light
  // edge shows mostly along the well's lower rim.
  painter.drawPath(RoundedRectPath(kKeyboardWell.adjusted(-0.5, 0.5, 0.5, 1.0), 8.5));
}

void DrawLegend(QPainter& painter, const Key& key) {
  // Page keys, the space bar and the up and down arrows carry no legend and get only their cap.
  if (key.legend.isEmpty()) return;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(6);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0xc9, 0xcd, 0xd2, 190));
  // Printed near the upper left, as on the real keys.
  painter.drawText(key.rect.adjusted(4, 0.5, -3, -1), Qt::AlignLeft | Qt::AlignVCenter, key.legend);
}

}  // namespace

void DrawKeyboard(QPainter& painter) {
  painter.save();
  DrawWell(painter);
  // Each cap is painted before its legend, so the text sits on top of it. Later keys are drawn
  // over earlier ones.
  for (const Key& key : KeyboardKeys()) {
    DrawKeyCap(painter, key.rect, 2.5, ColoursOf(key.style));
    DrawLegend(painter, key);
  }
  painter.restore();
}

}  // namespace mervatil
