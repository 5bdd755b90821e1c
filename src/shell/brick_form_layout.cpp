// The window's controls at the places the phone picture has for them.
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "app_version.h"
#include "listview/options_panel.h"
#include "settings/history_file.h"
#include "shell/about_info.h"
#include "shell/artwork/artwork.h"
#include "shell/brick_form.h"
#include "shell/clickable_label.h"
#include "shell/folder_path.h"
#include "shell/sms_list_model.h"
#include "shell/widgets/analog_clock.h"
#include "shell/widgets/calculator.h"
#include "shell/widgets/directory_edit.h"
#include "shell/widgets/fit_label.h"
#include "shell/widgets/gradient_title_bar.h"
#include "shell/widgets/invisible_button.h"
#include "shell/widgets/link_label.h"
#include "shell/widgets/radio_list.h"
#include "shell/widgets/shadow_label.h"

namespace mervatil {
namespace {

QFont Font(const char* family, int pixels, bool bold = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// As wide as the column's widest text (the view measures the rows around the visible ones, as
// many as the header's precision allows) or its header text.
void FitColumnToTexts(QTreeView* view, int column) {
  QHeaderView* header = view->header();
  const int texts = static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column);
  header->resizeSection(column, std::max(texts, header->sectionSizeHint(column)));
}

template <class Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

// Every label fits its text into its box, whatever font the system gives for the family.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                   int width, int height, const QFont& font) {
  auto* label = Place(new FitLabel(text, parent), name, left, top, width, height);
  label->setFont(font);
  return label;
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Base, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

// A page of the virtual screen: white, with its gradient title bar across the top.
QWidget* Sheet(const char* name, const QString& title, int barLeft = 0, int titleLeft = -1) {
  auto* sheet = new QWidget;
  sheet->setObjectName(QString::fromLatin1(name));
  SetBackground(sheet, Qt::white);
  auto* bar = Place(new GradientTitleBar(sheet), "TitleBar", barLeft, 0, 433 - barLeft, 25);
  bar->setTitle(title);
  if (titleLeft >= 0) bar->setTitleLeft(titleLeft - barLeft);
  return sheet;
}

// A folder shown in full on two lines at most: the text may wrap after any separator and shrinks
// until it fits.
void PlaceFolderLink(QWidget* sheet, const char* name, const QString& caption,
                     const QString& folder, int top) {
  auto* link = Place(new LinkLabel(sheet), name, 8, top, 250, 24);
  const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
  link->setText(caption + BreakablePath(shown));
  link->setWordWrap(true);
  link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  link->setFont(FontThatFits(link->font(), link->text(), link->contentsRect(),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, 6));
  link->setToolTip(shown);
  link->setUrl(QUrl::fromLocalFile(folder));
}

}  // namespace

void TBrickForm::BuildControls() {
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  setFixedSize(640, 264);
  SetBackground(this, Qt::white);
  setFont(Font("Verdana", 11));

  Image1 = Place(new QLabel(this), "Image1", 0, 0, 640, 264);
  Image1->setPixmap(PhonePicture());
  Image1->setScaledContents(true);
  Image1->setMouseTracking(true);
  Image1->installEventFilter(this);

  const struct {
    Page page;
    const char* name;
    const char* text;
    int left;
  } labels[] = {{Page::Setup, "SetupBtn", "Setup", 64},
                {Page::Sms, "SMSBtn", "SMS", 176},
                {Page::People, "PeopleBtn", "People", 306},
                {Page::Calc, "CalcBtn", "Calc", 360},
                {Page::About, "AboutBtn", "About", 418}};
  for (const auto& l : labels) {
    auto* label =
        Place(new ClickableLabel(QString::fromLatin1(l.text), this), l.name, l.left, 245, 45, 13);
    label->setFont(Font("MS Sans Serif", 11, true));
    label->setAlignment(Qt::AlignCenter);
    SetTextColour(label, Qt::white);
    pageLabels_[static_cast<std::size_t>(l.page)] = label;
    if (l.page == Page::Sms) {
      connect(label, &ClickableLabel::clicked, this, &TBrickForm::SMSBtnClick);
    } else {
      const Page page = l.page;
      connect(label, &ClickableLabel::clicked, this, [this, page] { CalcBtnClick(page); });
    }
  }
  // The calculator stays out of reach.
  pageLabels_[static_cast<std::size_t>(Page::Calc)]->hide();
  pageLabels_[static_cast<std::size_t>(Page::Calc)]->setEnabled(false);

  const struct {
    PageIconKind kind;
    const char* name;
  } icons[] = {{PageIconKind::Sms, "SMSIcon"},
               {PageIconKind::Calc, "CalcIcon"},
               {PageIconKind::About, "AboutIcon"},
               {PageIconKind::People, "NumIcon"},
               {PageIconKind::Setup, "SetupIcon"}};
  for (std::size_t i = 0; i < std::size(icons); ++i) {
    auto* icon = Place(new QLabel(this), icons[i].name, 600, 230, 32, 32);
    icon->setPixmap(PageIcon(icons[i].kind));
    icon->hide();
    pageIcons_[i] = icon;
  }

  ExportOptionLabel =
      PlaceLabel(this, "ExportOptionLabel", QStringLiteral("1"), 0, 0, 8, 13, font());
  ExportOptionLabel->hide();
  SortOptionLabel = PlaceLabel(this, "SortOptionLabel", QStringLiteral("1"), 0, 0, 8, 13, font());
  SortOptionLabel->hide();

  GlassButton1 = Place(new InvisibleButton(this), "GlassButton1", 260, 4, 29, 25);
  GlassButton1->setHint(QStringLiteral("Press here to exit"));
  connect(GlassButton1, &InvisibleButton::clicked, this, &TBrickForm::GlassButton1Click);
  GlassButton2 = Place(new InvisibleButton(this), "GlassButton2", 4, 224, 17, 13);
  connect(GlassButton2, &InvisibleButton::clicked, this, &TBrickForm::GlassButton2Click);

  PC = Place(new QStackedWidget(this), "PC", 96, 36, 433, 149);
  PC->addWidget(BuildSmsSheet());
  PC->addWidget(BuildCalcSheet());
  PC->addWidget(BuildAboutSheet());
  PC->addWidget(BuildNumSheet());
  PC->addWidget(BuildSetupSheet());
  connect(PC, &QStackedWidget::currentChanged, this, [this] { PCChange(); });

  Leftpanel = Place(new QFrame(this), "Leftpanel", 38, 38, 59, 143);
  SetBackground(Leftpanel, QColor(192, 192, 192));
  LeftIcon = Place(new QLabel(Leftpanel), "LeftIcon", 9, 8, 41, 41);
  LeftIcon->setScaledContents(true);
  auto* clockFrame = Place(new QFrame(Leftpanel), "ClockFrame", 6, 92, 49, 25);
  clockFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // As wide as the frame inside its border: a 12-hour time ("02:46 AM") is longer.
  ClockLabel = PlaceLabel(Leftpanel, "ClockLabel", QStringLiteral("23:56"), 8, 96, 45, 17,
                          Font("MS Sans Serif", 11, true));
  ClockLabel->setAlignment(Qt::AlignCenter);
  SetTextColour(ClockLabel, Qt::black);

  const int buttonTops[] = {40, 76, 108, 144};
  const int buttonHeights[] = {37, 33, 37, 37};
  CBAPanel = Place(new QFrame(this), "CBAPanel", 468, 38, 61, 145);
  SetBackground(CBAPanel, QColor(192, 192, 192));
  CBAPanel->setMouseTracking(true);
  CBAPanel->installEventFilter(this);
  CBAPanel->hide();
  for (int i = 0; i < 4; ++i) {
    const std::string name = "CBA" + std::to_string(i + 1);
    CBA[i] =
        Place(new InvisibleButton(this), name.c_str(), 548, buttonTops[i], 45, buttonHeights[i]);
    connect(CBA[i], &InvisibleButton::pointerMoved, this, &TBrickForm::CBA1MouseMove);
    // Level with its key, as tall as it; long names wrap instead of being cut off at both ends.
    CBALabel[i] =
        PlaceLabel(CBAPanel, (name + "Label").c_str(), QString(), 2, buttonTops[i] - CBAPanel->y(),
                   57, buttonHeights[i], Font("Verdana", 10, true));
    CBALabel[i]->setAlignment(Qt::AlignCenter);
    CBALabel[i]->setWordWrap(true);
    SetTextColour(CBALabel[i], Qt::black);
  }
  QFont underlined = CBALabel[0]->font();
  underlined.setUnderline(true);
  CBALabel[0]->setFont(underlined);
  connect(CBA[0], &InvisibleButton::clicked, this, &TBrickForm::CBA1Click);
  connect(CBA[1], &InvisibleButton::clicked, this, &TBrickForm::CBA2Click);
  connect(CBA[2], &InvisibleButton::clicked, this, &TBrickForm::CBA3Click);
  connect(CBA[3], &InvisibleButton::clicked, this, &TBrickForm::CBA4Click);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &TBrickForm::Timer1Timer);
}

QWidget* TBrickForm::BuildSmsSheet() {
  QWidget* sheet = Sheet("SMSSheet", QStringLiteral("SMS messages:"));

  std::array<QIcon, 3> envelopes;
  for (int i = 0; i < 3; ++i) envelopes[static_cast<std::size_t>(i)] = QIcon(EnvelopeIcon(i));
  smsListModel_ = new SmsListModel(messages_, envelopes, this);
  SMSList = Place(new QTreeView(sheet), "SMSList", 4, 40, 169, 97);
  SMSList->setModel(smsListModel_);
  SMSList->setRootIsDecorated(false);
  SMSList->setHeaderHidden(true);
  SMSList->setSelectionMode(QAbstractItemView::SingleSelection);
  SMSList->setSelectionBehavior(QAbstractItemView::SelectRows);
  SMSList->setUniformRowHeights(true);
  // The window opens the caption editor itself (see SMSListMouseEvent): the press selects the
  // row before the view sees it, so the view cannot tell a click on the selected item.
  SMSList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  captionEditDelay_ = new QTimer(this);
  captionEditDelay_->setSingleShot(true);
  captionEditDelay_->setInterval(QApplication::doubleClickInterval());
  connect(captionEditDelay_, &QTimer::timeout, this, [this] {
    const QPersistentModelIndex caption = std::exchange(captionPress_, QPersistentModelIndex());
    if (caption.isValid() && SMSList->selectionModel()->isRowSelected(caption.row(), {}))
      SMSList->edit(caption);
  });
  connect(SMSList->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
            // A key ended the edit (Enter, Tab, Escape): its release is not a command.
            if (hint != QAbstractItemDelegate::NoHint && !busy_) skipNextKeyUp_ = true;
            if (enterPress_ == EnterPress::Here) enterPress_ = EnterPress::Elsewhere;
          });
  SMSList->setFont(Font("Verdana", 11));
  SMSList->header()->resizeSection(SmsListModel::kTimeColumn, 150);
  SMSList->header()->setStretchLastSection(false);
  SMSList->setColumnHidden(SmsListModel::kTextColumn, true);
  // Its mouse presses reach the window through the application-wide filter, once.
  connect(SMSList, &QTreeView::clicked, this, &TBrickForm::ListView1Click);
  // The viewer and the Contact command follow the selection, never a current row alone (the
  // view makes a row current when it gets the focus).
  connect(SMSList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    const QModelIndexList selected = SMSList->selectionModel()->selectedIndexes();
    messages_.Select(selected.isEmpty() ? nullptr : smsListModel_->ItemOf(selected.first()));
    SMSListChange();
  });
  connect(smsListModel_, &QAbstractItemModel::dataChanged, this, &TBrickForm::SMSListChange);
  // A re-sort moves the selected item: the count line shows its new place.
  connect(smsListModel_, &QAbstractItemModel::layoutChanged, this, &TBrickForm::SMSListChange);
  connect(smsListModel_, &SmsListModel::bulkUpdateBegun, SMSList,
          [this] { SMSList->setUpdatesEnabled(false); });
  connect(smsListModel_, &SmsListModel::bulkUpdateEnded, SMSList,
          [this] { SMSList->setUpdatesEnabled(true); });
  // Fitted when the rows have changed, never during a bulk update: a fit measures many rows.
  connect(smsListModel_, &SmsListModel::shownRowsChanged, SMSList, [this] {
    FitColumnToTexts(SMSList, SmsListModel::kCaptionColumn);
    FitColumnToTexts(SMSList, SmsListModel::kDateColumn);
  });
  FitColumnToTexts(SMSList, SmsListModel::kCaptionColumn);
  FitColumnToTexts(SMSList, SmsListModel::kDateColumn);
  smsListModel_->AnnounceBeforeInput(SMSList);

  SMSListCaption =
      PlaceLabel(sheet, "SMSListCaption", QString(), 4, 26, 169, 13, Font("Verdana", 11, true));

  Memo1 = Place(new QPlainTextEdit(sheet), "Memo1", 176, 40, 248, 97);
  Memo1->setFont(Font("Verdana", 12));
  Memo1->setFrameShape(QFrame::NoFrame);
  // The text is read, not written: Tab and Shift+Tab move on.
  Memo1->setTabChangesFocus(true);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setMouseTracking(true);
  Memo1->viewport()->setMouseTracking(true);
  Memo1->viewport()->installEventFilter(this);

  RxClock1 = Place(new AnalogClock(sheet), "RxClock1", 387, 2, 37, 37);
  RxClock1->setTimeProvider([this] { return RxClock1GetTime(); });

  // The viewer: labels over the title bar and the page, with shadows.
  const QFont viewerFont = Font("MS Sans Serif", 11, true);
  const auto shadowLabel = [&](const char* name, const QString& text, int left, int top, int width,
                               const QColor& colour, const QColor& shadow) {
    auto* label = Place(new ShadowLabel(sheet), name, left, top, width, 14);
    label->setFont(viewerFont);
    label->setText(text);
    label->setTextColor(colour);
    label->setShadowColor(shadow);
    return label;
  };
  FromLabel = shadowLabel("FromLabel", QStringLiteral("From:"), 194, 8, 44, Qt::white, Qt::black);
  VFromLabel = shadowLabel("VFromLabel", QString(), 240, 8, 145, Qt::white, Qt::black);
  DateTimeLabel = shadowLabel("DateTimeLabel", QStringLiteral("Date & Time:"), 176, 24, 76,
                              Qt::black, Qt::white);
  // The substitute font is wider than a narrow bitmap font; one pixel less keeps the colon visible.
  DateTimeLabel->setFont(Font("MS Sans Serif", 10, true));
  // Ends 4 pixels left of the analog clock (387), which it would otherwise touch.
  VDateLabel = shadowLabel("VDateLabel", QString(), 252, 24, 131, Qt::black, Qt::white);
  SMSkindImage = Place(new QLabel(sheet), "SMSkindImage", 174, 5, 16, 16);

  // The options panel: sort orders or export formats, as the last command button asked.
  // Taller than the form's 119 pixels: six export formats.
  OptionsPanel = Place(new QFrame(sheet), "OptionsPanel", 56, 6, 317, 136);
  SetBackground(OptionsPanel, Qt::white);
  OptionsPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
  OptionsPanel->setLineWidth(1);
  auto* optionsTitle =
      Place(new GradientTitleBar(OptionsPanel), "BI_GradientButton2", -18, 0, 335, 25);
  optionsTitle->setTitle(QString::fromLatin1(kOptionsPanelTitle));
  optionsTitle->setTitleLeft(26);
  // Wider than the form's 201 pixels, which cut "Phone number (in & out mixed)" short.
  OptionsCheckbox = Place(new RadioList(OptionsPanel), "OptionsCheckbox", 40, 32, 257,
                          6 * RadioList::kItemHeight);
  OptionsCheckbox->setFont(Font("MS Sans Serif", 10));
  for (const char* text : {"Date and time (in & out mixed)", "Phone number (in & out mixed)",
                           "In / out, then date / time", "In / out, then phone number"})
    OptionsCheckbox->addItem(QString::fromLatin1(text));
  OptionsCheckbox->setCheckedIndex(0);
  connect(OptionsCheckbox, &RadioList::checkClicked, this, &TBrickForm::OptionsCheckboxClick);
  OptionsPanel->hide();

  MessagePanel = Place(new QFrame(sheet), "MessagePanel", 12, 8, 137, 101);
  SetBackground(MessagePanel, QColor(224, 224, 224));
  MessagePanel->setFrameStyle(QFrame::Box | QFrame::Raised);
  MessagePanel->setLineWidth(2);
  MessageLabel = PlaceLabel(MessagePanel, "MessageLabel", QString(), 8, 8, 117, 85,
                            Font("MS Sans Serif", 13, true));
  QFont italic = MessageLabel->font();
  italic.setItalic(true);
  MessageLabel->setFont(italic);
  MessageLabel->setAlignment(Qt::AlignCenter);
  MessageLabel->setWordWrap(true);
  SetTextColour(MessageLabel, Qt::black);
  MessagePanel->hide();
  return sheet;
}

QWidget* TBrickForm::BuildCalcSheet() {
  CalcSheet = Sheet("CalcSheet", QStringLiteral("Calculator"), 120, 271);
  return CalcSheet;
}

QWidget* TBrickForm::BuildAboutSheet() {
  QWidget* sheet = Sheet("AboutSheet", QStringLiteral("About this program:"));
  PlaceLabel(sheet, "AuthorLabel", QString::fromUtf8(kAuthorName), 8, 36, 250, 14,
             Font("Verdana", 11, true));
  auto* web = Place(new LinkLabel(sheet), "WebLink", 8, 52, 250, 13);
  web->setText(QString::fromUtf8(kWebAddress));
  web->setUrl(QUrl(QString::fromUtf8(kWebAddress)));
  auto* mail = Place(new LinkLabel(sheet), "MailLink", 8, 68, 250, 13);
  mail->setText(QString::fromUtf8(kSupportAddress));
  mail->setUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(kSupportAddress)));
  VersionLabel = PlaceLabel(sheet, "VersionLabel", QString::fromLatin1(kVersionText), 8, 84, 250,
                            13, Font("Verdana", 11));
  // The version the package and mervatil-cli --version name, for reports and updates: on the
  // version line, after its text.
  const int buildLeft = 8 + VersionLabel->fontMetrics().horizontalAdvance(VersionLabel->text()) + 8;
  auto* build = PlaceLabel(sheet, "BuildVersionLabel",
                           QStringLiteral("build ") + QString::fromLatin1(kAppVersion), buildLeft,
                           84, 258 - buildLeft, 13, Font("Verdana", 11));
  SetTextColour(build, Qt::darkGray);
  build->setToolTip(QStringLiteral("This build: Mervatil ") + QString::fromLatin1(kAppVersion));
  auto* red =
      PlaceLabel(sheet, "AboutLine6", QString(), 176, 116, 80, 13, Font("Verdana", 11, true));
  SetTextColour(red, Qt::red);
  red->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Where the files go, in full, so that the user can find them; a click opens the folder.
  PlaceFolderLink(sheet, "ExportFolderLink", QStringLiteral("Exports: "), locations_.exportFolder,
                  100);
  PlaceFolderLink(sheet, "SettingsFolderLink", QStringLiteral("Settings: "), locations_.dataFolder,
                  124);
  auto* picture = Place(new QLabel(sheet), "AboutImage", 260, 28, 169, 125);
  picture->setPixmap(AboutPicture());
  return sheet;
}

QWidget* TBrickForm::BuildNumSheet() {
  QWidget* sheet = Sheet("NumSheet", QStringLiteral("Numbers and people:"));
  NumLB = Place(new QListWidget(sheet), "NumLB", 4, 32, 417, 97);
  NumLB->setFont(Font("Verdana", 11));
  NumLB->setUniformItemSizes(true);
  return sheet;
}

QWidget* TBrickForm::BuildSetupSheet() {
  QWidget* sheet = Sheet("SetupSheet", QStringLiteral("Setup:"));
  auto* text = PlaceLabel(
      sheet, "SetupText",
      QStringLiteral("Select the folder where your \"Mail\"-folder resides:\n(To use this program "
                     "you must copy the \"Mail\"-folder from your Communicator to your harddisk "
                     "and specifiy the location of this folder here. Press the button to open a "
                     "\"Browse folder\" dialog.)"),
      4, 24, 293, 86, Font("Verdana", 11));
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTextColour(text, Qt::black);
  auto* picture = Place(new QLabel(sheet), "SetupImage", 296, 28, 125, 109);
  picture->setPixmap(SetupPicture());
  DirEdit = Place(new DirectoryEdit(sheet), "DirEdit", 4, 112, 293, 21);
  DirEdit->setFont(Font("Verdana", 11, true));
  DirEdit->setText(QStringLiteral("(Your \"Mail\" folder)"));
  return sheet;
}

}  // namespace mervatil
