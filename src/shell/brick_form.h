#pragma once

#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QSet>
#include <QTime>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "contacts/contact_list.h"
#include "export/export_run.h"
#include "import/import_run.h"
#include "import/message_list.h"
#include "shell/file_locations.h"

class QFrame;
class QKeyEvent;
class QMouseEvent;
class QWindow;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QStackedWidget;
class QTimer;
class QTreeView;

namespace mervatil {

class AnalogClock;
class Calculator;
class ClickableLabel;
class DirectoryEdit;
class FormStorage;
class GradientTitleBar;
class InvisibleButton;
class RadioList;
class ShadowLabel;
class SmsListModel;
class UserDialogs;

// The one main window: the open phone with its virtual screen of five pages, the four command
// buttons right of it, the page labels on its keys and the two clocks.
class TBrickForm : public QWidget, private ImportUi, private ExportUi {
  Q_OBJECT
 public:
  enum class Page { Sms, Calc, About, People, Setup };

  // locations says where the settings file, the history file, the import log and the exports go.
  TBrickForm(const FileLocations& locations, UserDialogs& dialogs, QWidget* parent = nullptr);
  // Everything in programFolder, as a copied program keeps it.
  TBrickForm(const QString& programFolder, UserDialogs& dialogs, QWidget* parent = nullptr);
  ~TBrickForm() override;

  // The window's state.
  const QString& ProgramFolder() const { return locations_.dataFolder; }
  const FileLocations& Locations() const { return locations_; }
  bool Busy() const { return busy_; }
  int CommandMode() const { return commandMode_; }
  bool SkipNextKeyUp() const { return skipNextKeyUp_; }
  bool Closing() const { return closing_; }
  const QString& ClockTimeText() const { return clockTimeText_; }
  int SortOption() const { return sortOption_; }
  int ExportOption() const { return exportOption_; }
  Page ActivePage() const;
  MessageList& Messages() { return messages_; }
  ContactList& Contacts() { return contacts_; }

  // Event handlers, by the controls and events they serve.
  void SMSBtnClick();
  void CalcBtnClick(Page page);
  void PCChange();
  void CBA1Click();
  void CBA2Click();
  void CBA3Click();
  void CBA4Click();
  void CBA1MouseMove();
  void CBAPanelMouseMove();
  void FormKeyUp(int key);
  void GlassButton1Click();
  void GlassButton2Click();
  void Timer1Timer();
  QTime RxClock1GetTime() const;
  void ListView1Click();
  void SMSListChange();
  // Selects the item whose row is at the height of position; false when there is none.
  bool SMSListMouseDown(const QPoint& position);
  void OptionsCheckboxClick(int index);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildSmsSheet();
  QWidget* BuildCalcSheet();
  QWidget* BuildAboutSheet();
  QWidget* BuildNumSheet();
  QWidget* BuildSetupSheet();
  void FormShow();
  void SelectPage(Page page);

  // The frame of every command button: refused while busy, then the action of the page.
  void RunCommand(int button);
  void CommandAction(int button);
  void ImportMessages();
  void OpenOptionsPanel(const std::vector<std::string>& texts, int marked);
  void NewContact(const QString& initialText);
  void DeleteContact();
  void ExportChoice(int index);
  void UpdateViewer();
  void KeyEvent(const QWindow* window, const QKeyEvent& key);
  void SMSListMouseEvent(const QMouseEvent& mouse);

  void RestoreSettings();
  void SaveSettings(bool visible);
  void ShowContacts();

  // What the import asks of the window.
  void ShowMessage(const std::string& text) override;
  void ShowWaitBox(const std::string& text) override;
  void SetWaitText(const std::string& text) override;
  void HideWaitBox() override;
  void ProcessPendingMessages() override;
  void ClearViewerText() override;
  void SetListCaption(const std::string& text) override;

  // What the export asks of the window (the wait box is shared with the import).
  bool AskOverwrite(const std::string& title, const std::string& question) override;
  void PauseProcessingMessages() override;

  UserDialogs& dialogs_;
  FileLocations locations_;
  std::unique_ptr<FormStorage> fs_;
  bool busy_ = false;
  int commandMode_ = -1;
  bool skipNextKeyUp_ = false;
  bool closing_ = false;
  bool shownOnce_ = false;
  // Keys pressed in a box (message box, input box, folder dialog) and not yet released.
  QSet<int> boxKeys_;
  // The caption pressed on while its item was selected already; the editor opens after the
  // double-click time unless a double click comes first.
  QPersistentModelIndex captionPress_;
  QTimer* captionEditDelay_ = nullptr;
  QString clockTimeText_;
  int sortOption_ = 1;
  int exportOption_ = 1;
  QElapsedTimer waitBoxPainted_;  // during an import: when the wait box was last let paint
  std::string importedFolder_;    // what the listed messages were imported from

  MessageList messages_;
  ContactList contacts_;

  // Controls, named as the program names them.
  QLabel* Image1 = nullptr;
  std::array<ClickableLabel*, 5> pageLabels_{};  // by Page
  std::array<QLabel*, 5> pageIcons_{};           // SMSIcon, CalcIcon, AboutIcon, NumIcon, SetupIcon
  QLabel* ExportOptionLabel = nullptr;
  QLabel* SortOptionLabel = nullptr;
  InvisibleButton* GlassButton1 = nullptr;
  InvisibleButton* GlassButton2 = nullptr;
  QStackedWidget* PC = nullptr;
  QFrame* Leftpanel = nullptr;
  QLabel* LeftIcon = nullptr;
  QLabel* ClockLabel = nullptr;
  std::array<InvisibleButton*, 4> CBA{};
  QFrame* CBAPanel = nullptr;
  std::array<QLabel*, 4> CBALabel{};
  QTimer* Timer1 = nullptr;

  QTreeView* SMSList = nullptr;
  SmsListModel* smsListModel_ = nullptr;
  QLabel* SMSListCaption = nullptr;
  QFrame* MessagePanel = nullptr;
  QLabel* MessageLabel = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  AnalogClock* RxClock1 = nullptr;
  ShadowLabel* FromLabel = nullptr;
  ShadowLabel* VFromLabel = nullptr;
  ShadowLabel* DateTimeLabel = nullptr;
  ShadowLabel* VDateLabel = nullptr;
  QLabel* SMSkindImage = nullptr;
  QFrame* OptionsPanel = nullptr;
  RadioList* OptionsCheckbox = nullptr;
  QLabel* VersionLabel = nullptr;
  DirectoryEdit* DirEdit = nullptr;
  QListWidget* NumLB = nullptr;
  QWidget* CalcSheet = nullptr;
  Calculator* CalcForm = nullptr;
};

}  // namespace mervatil
