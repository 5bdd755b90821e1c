#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "shell/widgets/calculator_engine.h"

class QGridLayout;
class QLabel;

namespace mervatil {

// A four-function pocket calculator: a grid of keys and a display. The display is a widget
// of its own so the window can put it on the phone's screen apart from the keys.
class Calculator : public QWidget {
  Q_OBJECT

 public:
  explicit Calculator(QWidget* parent = nullptr);
  // Deletes the display too, wherever it has been moved: it would show a stale number.
  ~Calculator() override;

  // Starts as the top row of the calculator; the owner may give it another parent.
  // Null once the owner has deleted it.
  QLabel* display() const { return display_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void addKey(QGridLayout* grid, const QString& label, const QString& name, int row, int column,
              std::function<void()> press, int rowSpan = 1, int columnSpan = 1);
  void press(const std::function<void()>& key);

  CalculatorEngine engine_;
  QPointer<QLabel> display_;
};

}  // namespace mervatil
