#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace mervatil {

// The message boxes and input boxes of the window. The window asks through this interface so
// that tests can answer in place of a person and no dialog ever blocks them.
class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // An information box with OK.
  virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
  // The application's error box, for failures that end an operation.
  virtual void ShowError(QWidget* parent, const QString& text) = 0;
  // Yes (true) or No (false); Yes is the default and the box cannot be closed otherwise.
  virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
  // A one-line input box with OK and Cancel; the text on OK, nothing on Cancel.
  virtual std::optional<QString> AskText(QWidget* parent, const QString& title,
                                         const QString& initialText) = 0;
  // The system's default beep.
  virtual void Beep() = 0;
  // Waits so that the user sees what was just painted; with processMessages the window stays
  // responsive meanwhile, without it takes no input.
  virtual void Pause(int milliseconds, bool processMessages) = 0;
};

// The real dialogs.
class QtUserDialogs : public UserDialogs {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;
  bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override;
  std::optional<QString> AskText(QWidget* parent, const QString& title,
                                 const QString& initialText) override;
  void Beep() override;
  void Pause(int milliseconds, bool processMessages) override;
};

}  // namespace mervatil
