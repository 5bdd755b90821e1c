#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "shell/user_dialogs.h"

namespace mervatil::testing {

// Answers the window's dialogs in place of a person and remembers what they said. A hook may
// act while a dialog is open, as a person could click elsewhere meanwhile.
class FakeDialogs : public UserDialogs {
 public:
  QStringList messages;
  QStringList errors;
  QStringList questions;
  int beeps = 0;
  std::deque<bool> yesNoAnswers;                   // Yes when empty
  std::deque<std::optional<QString>> textAnswers;  // Cancel when empty
  std::function<void()> whileOpen;

  void ShowMessage(QWidget*, const QString& text) override {
    messages << text;
    Open();
  }
  void ShowError(QWidget*, const QString& text) override {
    errors << text;
    Open();
  }
  bool AskYesNo(QWidget*, const QString& title, const QString& text) override {
    questions << title + "|" + text;
    Open();
    if (yesNoAnswers.empty()) return true;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
  }
  std::optional<QString> AskText(QWidget*, const QString& title, const QString& initial) override {
    questions << title + "|" + initial;
    Open();
    if (textAnswers.empty()) return std::nullopt;
    std::optional<QString> answer;
    answer.swap(textAnswers.front());
    textAnswers.pop_front();
    return answer;
  }
  void Beep() override { ++beeps; }
  // No waiting in tests; what was asked is remembered.
  void Pause(int milliseconds, bool processMessages) override {
    pauses << QString::number(milliseconds) + (processMessages ? " processing" : " blocking");
  }
  QStringList pauses;

 private:
  void Open() {
    if (whileOpen) std::exchange(whileOpen, nullptr)();
  }
};

}  // namespace mervatil::testing
