#pragma once

#include <QString>

namespace mervatil {

// The workings of a pocket calculator with a twelve digit display: keys in, display text
// out. Operations apply left to right as keyed, without precedence, like the real thing.
class CalculatorEngine {
 public:
  enum class Operation { None, Add, Subtract, Multiply, Divide };

  static constexpr int kDigits = 12;

  void enterDigit(int digit);
  void enterPoint();
  void toggleSign();
  void chooseOperation(Operation operation);
  void equals();
  void clear();

  // "Error" after a division by zero or a result too large for the display.
  QString displayText() const { return display_; }

 private:
  void startEntryIfNeeded();
  void applyPending();
  void fail();

  QString display_ = "0";
  double accumulator_ = 0;
  Operation pending_ = Operation::None;
  bool typing_ = false;        // digits keyed now append to the display
  bool operandReady_ = false;  // the display holds a number for the pending operation
  bool failed_ = false;
};

}  // namespace mervatil
