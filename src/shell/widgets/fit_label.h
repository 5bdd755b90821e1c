#pragma once

#include <QFont>
#include <QLabel>

namespace mervatil {

// A plain-text label whose text fits its box whatever the font the system gives for the asked
// family, the locale's texts or their length: the font shrinks pixel by pixel until the text
// (wrapped when word wrap is on) fits, down to a smallest size.
class FitLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // 7 by default.
  void setMinimumPixelSize(int pixels);
  int minimumPixelSize() const { return minimumPixelSize_; }

  // The font the text is drawn in: the label's font, or a smaller one where it does not fit.
  QFont fittedFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int TextFlags() const;

  int minimumPixelSize_ = 7;
};

// The largest font from font down to minimumPixels at which text fits box with flags (as for
// QFontMetrics::boundingRect); the smallest when none does.
QFont FontThatFits(const QFont& font, const QString& text, const QRect& box, int flags,
                   int minimumPixels);

}  // namespace mervatil
