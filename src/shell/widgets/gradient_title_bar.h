#pragma once

#include <QString>
#include <QWidget>

namespace mervatil {

// The title bar across the top of each page of the phone's screen: violet blue fading to
// white downwards, with a white title over a black shadow.
class GradientTitleBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 25;

  explicit GradientTitleBar(QWidget* parent = nullptr);

  void setTitle(const QString& title);
  QString title() const { return title_; }

  // Where the title begins, in pixels from the bar's left edge.
  void setTitleLeft(int pixels);
  int titleLeft() const { return titleLeft_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title_;
  int titleLeft_ = 4;
};

}  // namespace mervatil
