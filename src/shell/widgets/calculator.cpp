#include "shell/widgets/calculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "shell/widgets/pixel_font.h"

namespace mervatil {

using Operation = CalculatorEngine::Operation;

namespace {

// The name of the key a typed character stands for; empty when there is none.
QString keyNameFor(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return "keyEquals";
    case Qt::Key_Escape:
    case Qt::Key_Delete:
      return "keyClear";
    default:
      break;
  }
  const QString typed = event.text();
  if (typed.size() != 1) return {};
  const QChar character = typed.front();
  if (character.isDigit()) return QString("key%1").arg(character.digitValue());
  switch (character.toLower().unicode()) {
    case '.':
    case ',':
      return "keyPoint";
    case '+':
      return "keyAdd";
    case '-':
      return "keySubtract";
    case '*':
      return "keyMultiply";
    case '/':
      return "keyDivide";
    case '=':
      return "keyEquals";
    case 'c':
      return "keyClear";
    default:
      return {};
  }
}

}  // namespace

Calculator::Calculator(QWidget* parent) : QWidget(parent), display_(new QLabel("0", this)) {
  display_->setObjectName("display");
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display_->setContentsMargins(2, 0, 4, 0);
  // Twelve digits, a point and a sign fit in the phone screen's display box.
  display_->setFont(pixelFont("Verdana", 12, true));

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(3);
  grid->addWidget(display_, 0, 0, 1, 4);

  const auto digit = [this](int value) { return [this, value] { engine_.enterDigit(value); }; };
  const auto operation = [this](Operation op) {
    return [this, op] { engine_.chooseOperation(op); };
  };
  addKey(grid, "C", "keyClear", 1, 0, [this] { engine_.clear(); });
  addKey(grid, QString(u'±'), "keySign", 1, 1, [this] { engine_.toggleSign(); });
  addKey(grid, QString(u'÷'), "keyDivide", 1, 2, operation(Operation::Divide));
  addKey(grid, QString(u'×'), "keyMultiply", 1, 3, operation(Operation::Multiply));
  for (int value = 1; value <= 9; ++value) {
    // Telephone keys count down from the top, calculators up from the bottom.
    const int row = 4 - (value - 1) / 3;
    addKey(grid, QString::number(value), QString("key%1").arg(value), row, (value - 1) % 3,
           digit(value));
  }
  addKey(grid, QString(u'−'), "keySubtract", 2, 3, operation(Operation::Subtract));
  addKey(grid, "+", "keyAdd", 3, 3, operation(Operation::Add));
  addKey(
      grid, "=", "keyEquals", 4, 3, [this] { engine_.equals(); }, 2, 1);
  addKey(grid, "0", "key0", 5, 0, digit(0), 1, 2);
  addKey(grid, ".", "keyPoint", 5, 2, [this] { engine_.enterPoint(); });

  setFocusPolicy(Qt::StrongFocus);
}

Calculator::~Calculator() {
  delete display_;
}

void Calculator::addKey(QGridLayout* grid, const QString& label, const QString& name, int row,
                        int column, std::function<void()> key, int rowSpan, int columnSpan) {
  auto* button = new QPushButton(label, this);
  button->setObjectName(name);
  // The calculator keeps the focus, so typed keys keep working after a click on a key.
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  connect(button, &QPushButton::clicked, this, [this, key = std::move(key)] {
    setFocus(Qt::MouseFocusReason);
    press(key);
  });
  grid->addWidget(button, row, column, rowSpan, columnSpan);
}

void Calculator::press(const std::function<void()>& key) {
  key();
  if (display_) display_->setText(engine_.displayText());
}

void Calculator::keyPressEvent(QKeyEvent* event) {
  // Typing goes through the keys, so both ways of keying share one path.
  // An empty name would match any key.
  const QString name = keyNameFor(*event);
  auto* key = name.isEmpty() ? nullptr : findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
  if (key) {
    key->click();
  } else {
    QWidget::keyPressEvent(event);
  }
}

}  // namespace mervatil
