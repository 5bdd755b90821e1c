/*
 * Runs the calculator as a small state machine: digits and the point build the display text, an
 * operation folds the display into accumulator_, and equals applies the pending one. typing_ says
 * whether digits append, and operandReady_ says whether the display holds a fresh operand. A
 * failure resets everything to show Error until a digit, a point or a clear starts over.
 */
#include "shell/widgets/calculator_engine.h"

#include <algorithm>
#include <cmath>

namespace mervatil {
namespace {

constexpr double kTooLarge = 1e12;

// Fixed notation with at most twelve digits in all, so that 0.1 + 0.2 shows 0.3 and no
// result ever shows an exponent.
QString formatNumber(double value) {
  if (value == 0) return "0";
  // For 0.1 + 0.2 (0.30000000000000004), the exponent is -1 and the decimals are clamped to 11,
  // giving "0.30000000000". The zeros are then chopped to leave "0.3".
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
  const int decimals =
      std::clamp(CalculatorEngine::kDigits - 1 - exponent, 0, CalculatorEngine::kDigits - 1);
  QString text = QString::number(value, 'f', decimals);
  if (text.contains('.')) {
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
  }
  // A tiny negative such as -1e-13 formats to "-0.00000000000" and chops down to "-0".
  return text == "-0" ? "0" : text;
}

int digitCount(const QString& text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }));
}

}  // namespace

void CalculatorEngine::startEntryIfNeeded() {
  if (failed_) clear();
  if (typing_) return;
  display_ = "0";
  typing_ = true;
  operandReady_ = true;
}

void CalculatorEngine::enterDigit(int digit) {
  startEntryIfNeeded();
  // Only digits count, so a sign and a point still fit beside twelve of them.
  if (digitCount(display_) >= kDigits) return;
  const QChar character = QChar('0' + digit);
  if (display_ == "0") {
    display_ = character;
  } else if (display_ == "-0") {
    display_ = QString("-") + character;
  } else {
    display_ += character;
  }
}

void CalculatorEngine::enterPoint() {
  startEntryIfNeeded();
  if (!display_.contains('.')) display_ += '.';
}

void CalculatorEngine::toggleSign() {
  if (failed_ || display_ == "0") return;
  display_ = display_.startsWith('-') ? display_.mid(1) : "-" + display_;
  // A negated result becomes the next operand, but keying a digit still starts afresh.
  operandReady_ = true;
}

void CalculatorEngine::chooseOperation(Operation operation) {
  if (failed_) return;
  if (pending_ == Operation::None) {
    accumulator_ = display_.toDouble();
  } else if (operandReady_) {
    applyPending();
    if (failed_) return;
  }
  pending_ = operation;
  typing_ = false;
  operandReady_ = false;
}

void CalculatorEngine::equals() {
  if (failed_) return;
  if (pending_ != Operation::None) applyPending();
  pending_ = Operation::None;
  typing_ = false;
  operandReady_ = false;
}

void CalculatorEngine::clear() {
  *this = CalculatorEngine();
}

void CalculatorEngine::applyPending() {
  const double operand = display_.toDouble();
  double result = accumulator_;
  switch (pending_) {
    case Operation::Add:
      result += operand;
      break;
    case Operation::Subtract:
      result -= operand;
      break;
    case Operation::Multiply:
      result *= operand;
      break;
    case Operation::Divide:
      if (operand == 0) return fail();
      result /= operand;
      break;
    case Operation::None:
      break;
  }
  // Rounding first makes 999999999999.6 fail too, since it would show thirteen digits.
  if (!std::isfinite(result) || std::round(std::abs(result)) >= kTooLarge) return fail();
  accumulator_ = result;
  display_ = formatNumber(result);
}

void CalculatorEngine::fail() {
  *this = CalculatorEngine();
  display_ = "Error";
  failed_ = true;
}

}  // namespace mervatil
