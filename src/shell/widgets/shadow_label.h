#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace mervatil {

// A one-line text with a copy of itself as a shadow, readable on the phone's patterned
// screen where a plain label would vanish. Paints no background.
class ShadowLabel : public QWidget {
  Q_OBJECT

 public:
  explicit ShadowLabel(QWidget* parent = nullptr);
  explicit ShadowLabel(const QString& text, QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const { return text_; }

  // Black by default.
  void setTextColor(const QColor& color);
  QColor textColor() const { return textColor_; }

  // White by default.
  void setShadowColor(const QColor& color);
  QColor shadowColor() const { return shadowColor_; }

  // How far the shadow lies right of and below the text; 1 by default.
  void setShadowOffset(int pixels);
  int shadowOffset() const { return shadowOffset_; }

  // Left and vertically centred by default.
  void setAlignment(Qt::Alignment alignment);
  Qt::Alignment alignment() const { return alignment_; }

  QSize sizeHint() const override;

  // The font and text as drawn: the font shrinks until the text fits the label's width, down
  // to 7 pixels; a text still too long is cut with an ellipsis.
  QFont fittedFont() const;
  QString fittedText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QColor textColor_ = Qt::black;
  QColor shadowColor_ = Qt::white;
  int shadowOffset_ = 1;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace mervatil
