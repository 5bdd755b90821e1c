#pragma once

#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QTime>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contacts/contact_list.h"
#include "export/export_run.h"
#include "import/import_run.h"
#include "import/message_list.h"
#include "shell/file_locations.h"

class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QKeyEvent;
class QMouseEvent;
class QMoveEvent;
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

  // The folder given on the command line: it goes into the Setup field once the settings are
  // restored, as if typed, and is stored at the end as usual.
  void SetFolderArgument(const std::string& folder);
  // A second copy was started for the same settings: the window comes to the front, and the
  // folder that copy was given (when not empty) goes into the Setup field.
  void LaterCopyStarted(const std::string& folder);
  // Ends the program at once, as when the session ends: the settings are saved first.
  void EndAtOnce();
  // Saves the settings unless the window's own close has saved them already: the session is
  // ending, or the program is asked to quit from outside its window.
  void SaveForSessionEnd();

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
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildSmsSheet();
  QWidget* BuildCalcSheet();
  QWidget* BuildAboutSheet();
  QWidget* BuildNumSheet();
  QWidget* BuildSetupSheet();
  void FormShow();
  void SelectPage(Page page);
  // A folder from outside the window (dropped, or handed over by a second copy) for the Setup
  // field; refused with a beep while a command runs.
  void TakeFolder(const std::string& folder);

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
  void FileWritten(const std::filesystem::path& path) override;
  // After an export: the wait box names the file written until a click or a key, or a while.
  void ShowWrittenFile(const QString& path);

  UserDialogs& dialogs_;
  FileLocations locations_;
  std::unique_ptr<FormStorage> fs_;
  bool busy_ = false;
  int commandMode_ = -1;
  bool skipNextKeyUp_ = false;
  bool closing_ = false;
  bool shownOnce_ = false;
  bool closedAndSaved_ = false;  // the accepted close has saved the settings
  // The window manager frames the window, and may change the frame, after it is shown: the
  // frame is read again every tick, and kept on the screen once it has held still for a tick.
  QSize placedFrameSize_;  // the frame's size when it was last kept on the screen
  QRect lastFrameSeen_;
  int frameTicksLeft_ = 0;
  QTimer* frameWatch_ = nullptr;
  void WatchFrame(int ticks);
  void FrameWatchTick();
  std::optional<std::string> folderArgument_;
  // Where the press of Enter that is down now began: only one in the active window is command 1.
  enum class EnterPress { None, Here, Elsewhere };
  EnterPress enterPress_ = EnterPress::None;
  // A release of Enter pressed here runs command 1 once it is sure not to be half an auto-repeat.
  QTimer* enterRelease_ = nullptr;
  quint64 enterReleasedAt_ = 0;  // the system's time stamp of the last release of Enter
  // The caption pressed on while its item was selected already; the editor opens after the
  // double-click time unless a double click comes first.
  QPersistentModelIndex captionPress_;
  QTimer* captionEditDelay_ = nullptr;
  QString clockTimeText_;
  int sortOption_ = 1;
  int exportOption_ = 1;
  QElapsedTimer waitBoxPainted_;  // during an import: when the wait box was last let paint
  std::optional<std::filesystem::path> writtenFile_;  // by the export that runs
  QTimer* writtenFileShown_ = nullptr;                // hides the wait box naming it
  std::string importedFolder_;                        // what the listed messages were imported from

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
