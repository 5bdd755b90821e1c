#include "shell/brick_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include "export/export_formats.h"
#include "import/apply_contact.h"
#include "listview/message_viewer.h"
#include "listview/options_panel.h"
#include "listview/sms_list_compare.h"
#include "platform/date_time_text.h"
#include "platform/errors.h"
#include "settings/form_storage.h"
#include "settings/history_file.h"
#include "shell/about_info.h"
#include "shell/artwork/artwork.h"
#include "shell/clickable_label.h"
#include "shell/folder_path.h"
#include "shell/sms_list_model.h"
#include "shell/text_conversion.h"
#include "shell/user_dialogs.h"
#include "shell/widgets/analog_clock.h"
#include "shell/widgets/calculator.h"
#include "shell/widgets/directory_edit.h"
#include "shell/widgets/invisible_button.h"
#include "shell/widgets/radio_list.h"
#include "shell/widgets/shadow_label.h"
#include "shell/window_placement.h"

namespace mervatil {
namespace {

constexpr const char* kSettingsFileName = "ZIR_9210.ini";
constexpr const char* kHistoryFileName = "HISTORY.TXT";
// How long the release of Enter waits for the press of an auto-repeat pair, which the system
// sends at the same moment: far less than a person takes to press again.
constexpr int kEnterRepeatWait = 60;
// The frame is read again this often after the window is shown or moved, as many ticks long.
constexpr int kFrameWatchTick = 100;
constexpr int kFrameTicksAfterShow = 30;
constexpr int kFrameTicksAfterMove = 3;

// The command names of each page: hints of CBA1 to CBA4.
std::array<const char*, 4> CommandNames(TBrickForm::Page page) {
  switch (page) {
    case TBrickForm::Page::Sms:
      return {"Import new SMS messages", "Sort options", "Export...", "Contact"};
    case TBrickForm::Page::People:
      return {"", "New", "Delete", ""};
    default:
      return {"", "", "", ""};
  }
}

// The one local folder a drag from a file manager carries, or nothing.
std::optional<QString> DroppedFolder(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  const QString path = urls.front().toLocalFile();
  if (!QFileInfo(path).isDir()) return std::nullopt;
  return QDir::cleanPath(path);
}

// A whole number in a caption, as the option labels carry them: read as the sort reads it.
std::optional<int> WholeNumber(const QString& text) {
  return ReadOptionNumber(ToCp1252(text));
}

}  // namespace

TBrickForm::TBrickForm(const QString& programFolder, UserDialogs& dialogs, QWidget* parent)
    : TBrickForm(FileLocations::Portable(programFolder), dialogs, parent) {}

TBrickForm::TBrickForm(const FileLocations& locations, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), locations_(locations) {
  messages_.SetSortProcedure([this](std::vector<const MessageItem*>& items) {
    // Every comparison reads the order from the caption of SortOptionLabel.
    const std::string order = SortOptionLabel->text().toStdString();
    if (const auto value = ParseSortOrder(order)) sortOption_ = *value;
    SortMessageItems(items, order);
  });
  enterRelease_ = new QTimer(this);
  enterRelease_->setSingleShot(true);
  enterRelease_->setInterval(kEnterRepeatWait);
  connect(enterRelease_, &QTimer::timeout, this, [this] {
    // An Enter whose press was no command is only a release.
    const bool command = std::exchange(enterPress_, EnterPress::None) == EnterPress::Here;
    FormKeyUp(command ? Qt::Key_Return : Qt::Key_unknown);
  });
  frameWatch_ = new QTimer(this);
  frameWatch_->setInterval(kFrameWatchTick);
  connect(frameWatch_, &QTimer::timeout, this, &TBrickForm::FrameWatchTick);
  writtenFileShown_ = new QTimer(this);
  writtenFileShown_->setSingleShot(true);
  writtenFileShown_->setInterval(6000);
  BuildControls();
  connect(writtenFileShown_, &QTimer::timeout, MessagePanel, &QWidget::hide);
  // What a desktop program ends on; ends like the latch.
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  quit->setObjectName(QStringLiteral("QuitShortcut"));
  connect(quit, &QShortcut::activated, this, &TBrickForm::GlassButton1Click);

  // FormCreate
  fs_ = std::make_unique<FormStorage>(ToFileSystemPath(locations_.dataFolder + kSettingsFileName),
                                      "Settings");
  exportOption_ = WholeNumber(ExportOptionLabel->text()).value_or(1);
  sortOption_ = WholeNumber(SortOptionLabel->text()).value_or(1);
  skipNextKeyUp_ = false;

  qApp->installEventFilter(this);
  // The session's end, or a quit that does not come through the window.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { SaveForSessionEnd(); });
  connect(qApp, &QCoreApplication::aboutToQuit, this, &TBrickForm::SaveForSessionEnd);
  setAcceptDrops(true);
}

TBrickForm::~TBrickForm() {
  qApp->removeEventFilter(this);
  // A window destroyed without a completed save still saves once.
  if (shownOnce_ && !fs_->SaveDone()) SaveSettings(true);
  // The controls go while the lists they show still exist: closing an open caption editor
  // still writes to the message list.
  delete PC;
  PC = nullptr;
  delete smsListModel_;
  smsListModel_ = nullptr;
}

TBrickForm::Page TBrickForm::ActivePage() const {
  return static_cast<Page>(PC->currentIndex());
}

void TBrickForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  RestoreSettings();
  // The design position and a stored one alike: the whole frame on the screen.
  placedFrameSize_ = frameGeometry().size();
  KeepFrameReachable(*this);
  WatchFrame(kFrameTicksAfterShow);
  if (folderArgument_) SetFolderPath(*DirEdit, *folderArgument_);
  FormShow();
}

void TBrickForm::SetFolderArgument(const std::string& folder) {
  folderArgument_ = folder;
  if (shownOnce_) SetFolderPath(*DirEdit, folder);
}

void TBrickForm::LaterCopyStarted(const std::string& folder) {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  if (!folder.empty()) TakeFolder(folder);
}

void TBrickForm::TakeFolder(const std::string& folder) {
  if (busy_) {
    dialogs_.Beep();
    return;
  }
  SetFolderPath(*DirEdit, folder);
  SelectPage(Page::Setup);
}

void TBrickForm::EndAtOnce() {
  SaveForSessionEnd();
  // Every event loop ends, also that of a box that is open; nothing waits for the close
  // animation.
  QCoreApplication::exit(0);
}

void TBrickForm::SaveForSessionEnd() {
  if (shownOnce_ && !closedAndSaved_) SaveSettings(false);
}

void TBrickForm::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFolder(*event->mimeData())) event->acceptProposedAction();
}

void TBrickForm::dropEvent(QDropEvent* event) {
  const std::optional<QString> folder = DroppedFolder(*event->mimeData());
  if (!folder) return;
  event->acceptProposedAction();
  TakeFolder(ToPathText(*folder));
}

void TBrickForm::FormShow() {
  closing_ = false;
  clockTimeText_ = FromCp1252(FormatLongTime(LocalNow()));
  Timer1->setInterval(1000);
  Timer1->start();

  CalcForm = new Calculator(CalcSheet);
  CalcForm->setObjectName(QStringLiteral("CalcForm"));
  CalcForm->setGeometry(0, 25, CalcSheet->width() - 160, CalcSheet->height() - 25);
  QLabel* display = CalcForm->display();
  display->setParent(CalcSheet);
  display->setGeometry(CalcSheet->width() - 150, 56, 130, 25);
  QPalette palette = display->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  display->setPalette(palette);
  display->setAutoFillBackground(true);
  display->show();
  CalcForm->show();
  CalcForm->raise();

  const QIcon icon = ApplicationIcon();
  setWindowIcon(icon);
  QApplication::setWindowIcon(icon);

  busy_ = false;
  commandMode_ = -1;
  const bool settingsExist =
      QFileInfo::exists(locations_.dataFolder + QString::fromLatin1(kSettingsFileName));
  PC->setCurrentIndex(static_cast<int>(settingsExist ? Page::About : Page::Setup));
  PCChange();
  if (!settingsExist) {
    // The field holds a hint at the first start: what the user types replaces it.
    DirEdit->setFocus(Qt::OtherFocusReason);
    DirEdit->lineEdit()->selectAll();
  }

  const auto exportOption = WholeNumber(ExportOptionLabel->text());
  const auto sortOption = WholeNumber(SortOptionLabel->text());
  if (!exportOption || !sortOption) {
    const QString text = !exportOption ? ExportOptionLabel->text() : SortOptionLabel->text();
    if (exportOption) exportOption_ = *exportOption;
    dialogs_.ShowError(this, QStringLiteral("'%1' is not a valid integer value").arg(text));
    return;
  }
  exportOption_ = *exportOption;
  sortOption_ = *sortOption;

  const QString history = locations_.dataFolder + QString::fromLatin1(kHistoryFileName);
  if (HistoryFileWanted(ToFileSystemPath(history))) {
    try {
      WriteHistoryFile(ToFileSystemPath(history), kSupportAddress,
                       [this] { VersionLabel->setText(QString::fromLatin1(kVersionText)); });
    } catch (const std::exception& error) {
      dialogs_.ShowError(this, ErrorText(error));
    }
  }
}

void TBrickForm::SelectPage(Page page) {
  if (busy_) {
    dialogs_.Beep();
    return;
  }
  PC->setCurrentIndex(static_cast<int>(page));
  PCChange();
}

void TBrickForm::SMSBtnClick() {
  SelectPage(Page::Sms);
}

void TBrickForm::CalcBtnClick(Page page) {
  SelectPage(page);
}

void TBrickForm::PCChange() {
  const Page page = ActivePage();
  const auto names = CommandNames(page);
  for (std::size_t i = 0; i < CBA.size(); ++i) CBA[i]->setHint(QString::fromLatin1(names[i]));
  LeftIcon->setPixmap(pageIcons_[static_cast<std::size_t>(page)]->pixmap());
}

void TBrickForm::RunCommand(int button) {
  if (button == 2) commandMode_ = 2;  // even when the click is refused
  if (busy_) return;
  commandMode_ = button;
  busy_ = true;
  try {
    CommandAction(button);
  } catch (const std::exception& error) {
    dialogs_.ShowError(this, ErrorText(error));
  }
  busy_ = false;
}

void TBrickForm::CommandAction(int button) {
  switch (ActivePage()) {
    case Page::Sms:
      switch (button) {
        case 1:
          ImportMessages();
          break;
        case 2:
          OpenOptionsPanel({kSortOptionTexts.begin(), kSortOptionTexts.end()}, sortOption_);
          break;
        case 3:
          OpenOptionsPanel(ExportOptionTexts(), exportOption_);
          break;
        case 4:
          if (const MessageItem* item = messages_.Selected()) {
            if (const auto text = ContactTextForCaption(item->Caption()))
              NewContact(FromCp1252(*text));
          }
          break;
      }
      break;
    case Page::People:
      if (button == 2) NewContact(QString());
      if (button == 3) DeleteContact();
      break;
    default:
      break;
  }
}

void TBrickForm::OpenOptionsPanel(const std::vector<std::string>& texts, int marked) {
  OptionsCheckbox->clear();
  for (const std::string& text : texts) OptionsCheckbox->addItem(FromCp1252(text));
  OptionsCheckbox->setCheckedIndex(OptionToMark(marked));
  OptionsPanel->raise();
  OptionsPanel->show();
  // The keyboard goes with the panel: arrows move between its options, Space chooses.
  OptionsCheckbox->focusCheckedOption();
}

void TBrickForm::OptionsCheckboxClick(int index) {
  OptionsCheckbox->repaint();
  dialogs_.Pause(500, false);
  const bool hadFocus = OptionsPanel->isAncestorOf(QApplication::focusWidget());
  OptionsPanel->hide();
  // Back to the list the panel lay over.
  if (hadFocus) SMSList->setFocus(Qt::OtherFocusReason);
  switch (ChoiceFor(commandMode_)) {
    case OptionsChoice::Sort:
      sortOption_ = index;
      SortOptionLabel->setText(QString::number(index));
      messages_.SetSortType(SortType::None);
      messages_.SetSortType(SortType::Both);
      break;
    case OptionsChoice::Export:
      ExportChoice(index);
      break;
    case OptionsChoice::Drop:
      break;
  }
  commandMode_ = kNoCommand;
}

void TBrickForm::ExportChoice(int index) {
  exportOption_ = index;
  ExportOptionLabel->setText(QString::number(index));
  writtenFile_.reset();
  try {
    ExportMessages(messages_, exportOption_, ToFileSystemPath(locations_.exportFolder),
                   importedFolder_, *this);
  } catch (const std::exception& error) {
    dialogs_.ShowError(this, ErrorText(error));
    return;
  }
  if (writtenFile_) ShowWrittenFile(FromFileSystemPath(*writtenFile_));
}

void TBrickForm::FileWritten(const std::filesystem::path& path) {
  writtenFile_ = path;
}

void TBrickForm::ShowWrittenFile(const QString& path) {
  MessageLabel->setText(QStringLiteral("Saved as\n") + BreakablePath(path));
  MessageLabel->setToolTip(QDir::toNativeSeparators(path));
  MessagePanel->raise();
  MessagePanel->show();
  writtenFileShown_->start();
}

void TBrickForm::NewContact(const QString& initialText) {
  const std::optional<QString> line =
      dialogs_.AskText(this, QString::fromLatin1(kNewContactTitle), initialText);
  if (!line) return;
  // The release of the Enter key that confirmed the box must not start an import.
  skipNextKeyUp_ = true;
  const std::string bytes = ToCp1252(*line);
  const std::size_t row = contacts_.Add(bytes);
  NumLB->insertItem(static_cast<int>(row), FromCp1252(bytes));
  ApplyContact(messages_, bytes);
}

void TBrickForm::DeleteContact() {
  const int row = NumLB->currentRow();
  if (row < 0 || !NumLB->currentItem() || !NumLB->currentItem()->isSelected()) return;
  contacts_.RemoveAt(static_cast<std::size_t>(row));
  delete NumLB->takeItem(row);
  // The view moves the selection to a neighbour; a second Delete must not take that one.
  NumLB->selectionModel()->clear();
}

void TBrickForm::ListView1Click() {
  UpdateViewer();
}

void TBrickForm::SMSListChange() {
  UpdateViewer();
}

bool TBrickForm::SMSListMouseDown(const QPoint& position) {
  // Wherever in a row the press lands, the row's item is selected; every row counts, also
  // during an import.
  smsListModel_->AnnounceChanges();
  const QModelIndex index = SMSList->indexAt(QPoint(10, position.y()));
  if (!index.isValid()) return false;
  SMSList->setCurrentIndex(index.siblingAtColumn(SmsListModel::kCaptionColumn));
  return true;
}

void TBrickForm::UpdateViewer() {
  const MessageItem* item = messages_.Selected();
  if (!item) return;
  ViewerTexts texts;
  try {
    texts = ViewerTextsOf(messages_, *item);
  } catch (const std::exception&) {
    return;  // an item the import is still filling: the viewer keeps what it shows
  }
  Memo1->clear();
  Memo1->setPlainText(FromCp1252(texts.messageText));
  clockTimeText_ = FromCp1252(texts.clockTimeText);
  RxClock1->update();
  FromLabel->setText(FromCp1252(texts.fromLabel));
  VFromLabel->setText(FromCp1252(texts.name));
  VDateLabel->setText(FromCp1252(texts.dateAndTime));
  SMSkindImage->setPixmap(KindPicture(texts.imageIndex));
  // Over the page's title bar, under the options panel.
  SMSkindImage->raise();
  SMSkindImage->stackUnder(OptionsPanel);
  SMSListCaption->setText(FromCp1252(texts.listCaption));
}

void TBrickForm::CBA1Click() {
  RunCommand(1);
}
void TBrickForm::CBA2Click() {
  RunCommand(2);
}
void TBrickForm::CBA3Click() {
  RunCommand(3);
}
void TBrickForm::CBA4Click() {
  RunCommand(4);
}

void TBrickForm::CBA1MouseMove() {
  for (std::size_t i = 0; i < CBA.size(); ++i) CBALabel[i]->setText(CBA[i]->hint());
  CBAPanel->show();
  CBAPanel->raise();
}

void TBrickForm::CBAPanelMouseMove() {
  CBAPanel->hide();
}

void TBrickForm::FormKeyUp(int key) {
  if (busy_) return;
  if (skipNextKeyUp_) {
    skipNextKeyUp_ = false;
    return;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) CBA1Click();
}

void TBrickForm::KeyEvent(const QWindow* window, const QKeyEvent& key) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  if (key.type() == QEvent::KeyPress) {
    // A held key repeats as releases and presses, and the system does not always mark them: a
    // press that comes while a release waits, or that bears the release's time stamp (the system
    // makes both at once), is the second half of such a pair.
    const bool pairedWithRelease =
        enterRelease_->isActive() || (key.timestamp() != 0 && key.timestamp() == enterReleasedAt_);
    if (enter && pairedWithRelease) {
      enterRelease_->stop();
      return;
    }
    if (key.isAutoRepeat() || !enter) return;
    // Only a press that began here, in the active window, is a command; one that began in a box
    // or an editor, or reached the window only because its box closed, is not.
    enterPress_ =
        window == windowHandle() && isActiveWindow() ? EnterPress::Here : EnterPress::Elsewhere;
    return;
  }
  if (key.isAutoRepeat()) return;
  if (enter) {
    enterReleasedAt_ = key.timestamp();
    enterRelease_->start();
    return;
  }
  // The window's key preview: every key release reaches the window first, once.
  FormKeyUp(key.key());
}

void TBrickForm::SMSListMouseEvent(const QMouseEvent& mouse) {
  smsListModel_->AnnounceChanges();  // every row counts, also during an import
  const QPoint at = mouse.position().toPoint();
  const QModelIndex cell = SMSList->indexAt(at);
  if (mouse.type() == QEvent::MouseButtonRelease) {
    if (captionPress_.isValid() && cell == captionPress_ && mouse.button() == Qt::LeftButton) {
      captionEditDelay_->start();
    } else {
      captionPress_ = QPersistentModelIndex();
    }
    return;
  }
  // Decided before the press selects: only a click on the caption of the item that was
  // selected already opens the editor; a double click never does.
  captionEditDelay_->stop();
  const bool onSelectedCaption =
      mouse.type() == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton &&
      mouse.modifiers() == Qt::NoModifier && cell.isValid() &&
      cell.column() == SmsListModel::kCaptionColumn &&
      SMSList->selectionModel()->isRowSelected(cell.row(), QModelIndex());
  captionPress_ = onSelectedCaption ? QPersistentModelIndex(cell) : QPersistentModelIndex();
}

bool TBrickForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The name of the file just exported stays until the person does something.
  if (writtenFileShown_->isActive() &&
      (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
    writtenFileShown_->stop();
    MessagePanel->hide();
  }
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    if (const auto* window = qobject_cast<QWindow*>(watched))
      KeyEvent(window, *static_cast<QKeyEvent*>(event));
  } else if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
              type == QEvent::MouseButtonRelease) &&
             SMSList && watched == SMSList->viewport()) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    SMSListMouseEvent(*mouse);
    // A press below the last row changes nothing, not even the view's own selection.
    if (type != QEvent::MouseButtonRelease && !SMSListMouseDown(mouse->position().toPoint()))
      return true;
  } else if (type == QEvent::MouseMove &&
             (watched == Image1 || watched == CBAPanel || watched->parent() == CBAPanel ||
              (Memo1 && watched == Memo1->viewport()))) {
    // Over the command label panel also means over one of its labels.
    CBAPanelMouseMove();
  }
  return QWidget::eventFilter(watched, event);
}

void TBrickForm::GlassButton1Click() {
  close();
}

void TBrickForm::GlassButton2Click() {
  setFixedHeight(3);
  close();
}

void TBrickForm::closeEvent(QCloseEvent* event) {
  // A minimised window closes at once: shrinking it would make the window manager show it again,
  // and the settings would lose its minimised state.
  if (height() <= 10 || isMinimized()) {
    event->accept();
    SaveSettings(false);
    closedAndSaved_ = true;
    // FormClose
    delete CalcForm;
    CalcForm = nullptr;
    return;
  }
  event->ignore();
  if (closing_) return;
  PC->hide();
  Leftpanel->hide();
  Timer1->setInterval(50);
  Timer1->start();
  GlassButton1->setEnabled(false);
  closing_ = true;
}

void TBrickForm::Timer1Timer() {
  if (closing_) {
    if (height() > 10) {
      setFixedHeight(height() - 10);
    } else {
      close();
    }
    return;
  }
  ClockLabel->setText(FromCp1252(FormatTimeWithoutSeconds(LocalNow())));
}

QTime TBrickForm::RxClock1GetTime() const {
  const auto time = ParseTimeText(ToCp1252(clockTimeText_));
  if (!time) return QTime(0, 0, 0);
  return QTime(time->hour, time->minute, time->second);
}

void TBrickForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Reparenting into a frame moves the window through passing places (the frame's own
  // origin): the frame is judged once it has held still.
  if (shownOnce_ && !closing_) WatchFrame(kFrameTicksAfterMove);
}

void TBrickForm::WatchFrame(int ticks) {
  frameTicksLeft_ = std::max(frameTicksLeft_, ticks);
  if (!frameWatch_->isActive()) {
    lastFrameSeen_ = QRect();
    frameWatch_->start();
  }
}

void TBrickForm::FrameWatchTick() {
  if (--frameTicksLeft_ <= 0 || closing_) frameWatch_->stop();
  if (closing_) return;
  // Only a frame whose size changed is moved: the user's own placement is never undone.
  const QRect frame = frameGeometry();
  const bool still = frame == std::exchange(lastFrameSeen_, frame);
  if (!still || frame.size() == placedFrameSize_) return;
  placedFrameSize_ = frame.size();
  KeepFrameReachable(*this);
}

void TBrickForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The picture is stretched to the client area, squeezed while the window closes.
  Image1->resize(width(), height());
}

void TBrickForm::ImportMessages() {
  const std::string folderText = FolderPath(*DirEdit);
  // The HTML and RTF exports name the folder the listed messages came from.
  if (LooksLikeMailFolder(folderText)) importedFolder_ = folderText;
  RunImport(messages_, contacts_, folderText,
            ToFileSystemPath(locations_.dataFolder + kImportLogFileName), *this);
}

void TBrickForm::ShowMessage(const std::string& text) {
  dialogs_.ShowMessage(this, FromPathText(text));
}

void TBrickForm::ShowWaitBox(const std::string& text) {
  writtenFileShown_->stop();
  MessageLabel->setToolTip(QString());
  MessageLabel->setText(FromCp1252(text));
  MessagePanel->raise();
  MessagePanel->show();
  MessagePanel->repaint();
  QCoreApplication::processEvents();
}

void TBrickForm::SetWaitText(const std::string& text) {
  MessageLabel->setText(FromCp1252(text));
}

void TBrickForm::HideWaitBox() {
  MessagePanel->setUpdatesEnabled(true);
  waitBoxPainted_.invalidate();
  MessagePanel->hide();
}

void TBrickForm::ProcessPendingMessages() {
  // The list tells its view nothing while the walk runs; the viewer catches up with the items
  // here, before anything can be seen.
  if (smsListModel_->TakeUnannouncedChange()) SMSListChange();
  // The wait text changes far more often than a screen shows a new picture: the box is painted
  // at most every 16 ms, with the text it holds then.
  const bool paint = !waitBoxPainted_.isValid() || waitBoxPainted_.hasExpired(16);
  if (paint) waitBoxPainted_.start();
  MessagePanel->setUpdatesEnabled(paint);
  QCoreApplication::processEvents();
}

void TBrickForm::ClearViewerText() {
  Memo1->clear();
}

void TBrickForm::SetListCaption(const std::string& text) {
  SMSListCaption->setText(FromCp1252(text));
}

bool TBrickForm::AskOverwrite(const std::string& title, const std::string& question) {
  QString text = FromCp1252(question);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return dialogs_.AskYesNo(this, FromCp1252(title), text);
}

void TBrickForm::PauseProcessingMessages() {
  dialogs_.Pause(500, true);
}

void TBrickForm::ShowContacts() {
  NumLB->clear();
  for (const std::string& line : contacts_.Lines()) NumLB->addItem(FromCp1252(line));
}

void TBrickForm::RestoreSettings() {
  const WindowPlacement present = FramePlacement(*this);
  const ScreenMetrics metrics = RealScreenMetrics(*screen());
  StoredProperties props{FolderPath(*DirEdit), contacts_.Lines(), OptionsCheckbox->checkedIndex(),
                         ToCp1252(ExportOptionLabel->text()), ToCp1252(SortOptionLabel->text())};
  const std::optional<WindowPlacement> placement = fs_->Restore(present, metrics, props);
  if (placement) PlaceFrame(*this, *placement);
  SetFolderPath(*DirEdit, props.dirEditText);
  contacts_.Clear();
  for (std::string& line : props.contactLines) contacts_.Add(std::move(line));
  ShowContacts();
  OptionsCheckbox->setCheckedIndex(props.optionsCheckedIndex);
  ExportOptionLabel->setText(FromCp1252(props.exportOptionCaption));
  SortOptionLabel->setText(FromCp1252(props.sortOptionCaption));
}

void TBrickForm::SaveSettings(bool visible) {
  const WindowPlacement placement = FramePlacement(*this);
  const ScreenMetrics metrics = RealScreenMetrics(*screen());
  const StoredProperties props{FolderPath(*DirEdit), contacts_.Lines(),
                               OptionsCheckbox->checkedIndex(), ToCp1252(ExportOptionLabel->text()),
                               ToCp1252(SortOptionLabel->text())};
  try {
    fs_->Save(placement, isMinimized(), metrics, visible, props);
  } catch (const std::exception& error) {
    dialogs_.ShowError(this, ErrorText(error));
  }
}

}  // namespace mervatil
