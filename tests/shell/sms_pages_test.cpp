/*
 * Drives the SMS and People pages of TBrickForm the way a user would, against a temporary program
 * folder and a temporary mail tree that holds three sample messages. Before each test, init
 * rebuilds both folders, resets the FakeDialogs, writes the samples and opens the form on the SMS
 * page with the mail folder entered; cleanup destroys the form. The helpers find named child
 * controls, read the files the form writes into the program folder, click list rows and collect
 * every text drawn larger than its box. Answers for the boxes are queued on dialogs_, and the
 * questions, errors and pauses it records are checked afterwards. Restart closes the form and
 * builds a new one on the same folders, so anything checked after it has outlived the destroyed
 * form.
 */
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <memory>

#include "export/xlsx_export.h"
#include "fake_dialogs.h"
#include "mail_builder.h"
#include "mail_tree.h"
#include "platform/date_time_text.h"
#include "shell/brick_form.h"
#include "shell/folder_path.h"
#include "shell/text_conversion.h"
#include "shell/widgets/directory_edit.h"
#include "shell/widgets/fit_label.h"
#include "shell/widgets/radio_list.h"
#include "shell/widgets/shadow_label.h"
#include "temp_folder.h"

namespace mervatil {

using Page = TBrickForm::Page;
using samples::Direction;

// What a person does on the SMS and People pages, with a Mail tree and the program folder in
// temporary folders.
class SmsPagesTest : public QObject {
  Q_OBJECT

 private:
  // The form's program folder; exports land here, and Path and Read resolve names inside it.
  // Rebuilt empty by every init.
  std::unique_ptr<testing::TempFolder> program_;
  // Holds the "Mail" tree that the import walks; rebuilt with the three samples by every init.
  std::unique_ptr<testing::TempFolder> mail_;
  // Reassigned in init before Start, so each test begins with no queued answers and nothing
  // recorded.
  testing::FakeDialogs dialogs_;
  // Destroyed by cleanup and by Restart before a new form is built.
  std::unique_ptr<TBrickForm> form_;

  // Looks the name up anywhere below the form. A missing name calls qFatal, which ends the whole
  // run instead of failing one test.
  template <class T>
  T* Child(const char* name) {
    T* child = form_->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }

  // For example, "messages.csv" becomes the program folder's path joined with messages.csv.
  QString Path(const char* name) const {
    return QString::fromStdString((program_->path() / name).string());
  }

  QByteArray Read(const char* name) const {
    QFile file(Path(name));
    // A file that is missing or cannot be opened reads as an empty array, so a failed export shows
    // up as a mismatch rather than an exception.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void Start() {
    form_ =
        std::make_unique<TBrickForm>(QString::fromStdString(program_->path().string()), dialogs_);
    form_->show();
    // Clicks and geometry checks depend on a laid-out, exposed window, so nothing below runs
    // before that.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The mail folder is entered first, and only then does SMSBtnClick switch to the SMS page.
    Child<DirectoryEdit>("DirEdit")->setText(
        QString::fromStdString((mail_->path() / "Mail").string()));
    form_->SMSBtnClick();
  }

  void Restart() {
    // The close button runs on the live form before it is destroyed; Start then opens a new form
    // on the same two folders.
    form_->GlassButton2Click();
    form_.reset();
    Start();
  }

  // Returns only when the walk is over; ImportWhile depends on this call running the event loop
  // while it walks.
  void Import() { form_->CBA1Click(); }

  // Imports while step runs at every pass of the event loop, as a person acting meanwhile.
  void ImportWhile(const std::function<void()>& step) {
    // An interval of 0 fires on each pass of the event loop. The timer lives only for this call,
    // so step stops firing once Import returns.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, step);
    timer.start(0);
    Import();
  }

  QStringList Captions() {
    QStringList captions;
    auto* model = Child<QTreeView>("SMSList")->model();
    // Column 0 in display order, so the result also shows the current sort.
    for (int row = 0; row < model->rowCount(); ++row)
      captions << model->index(row, 0).data().toString();
    return captions;
  }

  void ClickRow(int row, int x = 20) {
    auto* list = Child<QTreeView>("SMSList");
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    // The default x of 20 falls inside the first column; y is the row's vertical middle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
  }

  // Whether the caption editor is open.
  bool Editing() {
    // A leftover hidden editor counts as not editing.
    const auto* editor = Child<QTreeView>("SMSList")->findChild<QLineEdit*>();
    return editor && editor->isVisible();
  }

  // The texts drawn wider or taller than their boxes, as "name: text".
  QStringList Overflowing() {
    QStringList found;
    for (QLabel* label : form_->findChildren<QLabel*>()) {
      // Empty labels and picture labels draw no text to measure.
      if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
      const auto* fit = qobject_cast<FitLabel*>(label);
      // A FitLabel is measured with the font it actually draws with.
      const QFont font = fit ? fit->fittedFont() : label->font();
      const int flags =
          static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
      const QRect box = label->contentsRect();
      // The rectangle the text needs inside the box, with the label's own alignment and wrapping;
      // being larger in either direction counts as overflow.
      const QRect needed = QFontMetrics(font).boundingRect(box, flags, label->text());
      if (needed.width() > box.width() || needed.height() > box.height())
        found << label->objectName() + ": " + label->text();
    }
    for (ShadowLabel* label : form_->findChildren<ShadowLabel*>()) {
      const QString drawn = label->fittedText();
      // A ShadowLabel overflows if its drawn text was shortened or is wider than the label minus
      // its shadow offset; only VFromLabel may shorten its text.
      const bool whole = drawn == label->text() || label->objectName() == "VFromLabel";
      if (!whole || QFontMetrics(label->fittedFont()).horizontalAdvance(drawn) >
                        label->width() - label->shadowOffset())
        found << label->objectName() + ": " + label->text();
    }
    for (QRadioButton* option : form_->findChildren<QRadioButton*>()) {
      // Only options shown on their panel count; one is reported when its preferred width exceeds
      // its actual width.
      if (option->isVisibleTo(option->parentWidget()) &&
          option->sizeHint().width() > option->width())
        found << option->objectName() + ": " + option->text();
    }
    return found;
  }

  // Picks an option on the panel as a person does, with a click on its mark.
  void Choose(int index) {
    // Fails the test if the panel is hidden, since a person could not reach the option then.
    QVERIFY(Child<QWidget>("OptionsPanel")->isVisible());
    auto* radio = Child<RadioList>("OptionsCheckbox");
    emit radio->checkClicked(index);  // what a click on the option raises
  }

 private slots:
  void init() {
    program_ = std::make_unique<testing::TempFolder>();
    mail_ = std::make_unique<testing::TempFolder>();
    dialogs_ = testing::FakeDialogs();
    // F/1 was received from +49111 at 10:15:06 on 7 Jan, F/2 was sent to 0171 on 6 Jan, and F/3
    // was received from +49111 on 8 Jan. The walk reads them in name order.
    samples::WriteMailTree(
        mail_->path() / "Mail",
        {{"F/1", samples::BuildSmsBytes({Direction::Received, "+49111", "Hallo \"du\""}),
          LocalDateTime{2002, 1, 7, 10, 15, 6}},
         {"F/2", samples::BuildSmsBytes({Direction::Sent, "0171", "Ja"}),
          LocalDateTime{2002, 1, 6, 9, 0, 0}},
         {"F/3", samples::BuildSmsBytes({Direction::Received, "+49111", "Noch was"}),
          LocalDateTime{2002, 1, 8, 8, 0, 0}}});
    Start();
  }
  // Runs before the next init replaces the folders the form points at.
  void cleanup() { form_.reset(); }

  void importListsTheMessagesAndCountsThem() {
    Import();
    // With no contacts the caption is the number. The expected order is ascending by caption:
    // "+49111" comes before "0171" because '+' sorts before digits.
    QCOMPARE(Captions(), QStringList({"+49111", "+49111", "0171"}));
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("3 SMS"));
    // A plain import leaves the message panel closed.
    QVERIFY(!Child<QWidget>("MessagePanel")->isVisible());
  }

  // A file far larger than any message file stops the walk unread, as an unreadable file does:
  // the error box names it and the messages found before it are listed.
  void aFileTooLargeToBeAMessageStopsTheImportAndIsNamed() {
    // In name order, "25" comes after "2" and before "3", so F/1 and F/2 are read before it and
    // F/3 is never reached.
    const std::filesystem::path huge = mail_->path() / "Mail" / "F" / "25";
    std::ofstream(huge).close();
    // 1 << 30 is 1,073,741,824 bytes.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);  // sparse
    Import();
    QCOMPARE(dialogs_.errors.size(), 1);
    QCOMPARE(dialogs_.errors.first(),
             QString::fromStdString("file too large to be a message: " + huge.string()));
    // Only the two messages read before the oversized file are listed.
    QCOMPARE(Captions(), QStringList({"+49111", "0171"}));
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("2 SMS"));
  }

  void clickingAndKeysShowTheMessageInTheViewer() {
    Import();
    ClickRow(0);
    // Row 0 is F/1, a received message, so the viewer labels the number "From:".
    QCOMPARE(Child<ShadowLabel>("FromLabel")->text(), QString("From:"));
    QCOMPARE(Child<ShadowLabel>("VFromLabel")->text(), QString("+49111"));
    QCOMPARE(Child<ShadowLabel>("VDateLabel")->text(), QString("07.01.2002 / 10:15:06"));
    QCOMPARE(Child<QPlainTextEdit>("Memo1")->toPlainText(), QString("Hallo \"du\""));
    // "1 / 3" is the position of the selected row out of the total.
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("1 / 3 SMS"));
    QCOMPARE(form_->RxClock1GetTime(), QTime(10, 15, 6));
    // The keyboard moves the selection; the viewer follows.
    QTest::keyClick(Child<QTreeView>("SMSList"), Qt::Key_End);
    QCOMPARE(Child<ShadowLabel>("FromLabel")->text(), QString("To:"));
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("3 / 3 SMS"));
    // A press right of the columns selects the row; below the last row nothing changes.
    ClickRow(1, 160);
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("2 / 3 SMS"));
    auto* list = Child<QTreeView>("SMSList");
    // Two pixels above the viewport's bottom, below the third and last row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(20, list->viewport()->height() - 2));
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("2 / 3 SMS"));
    // Both the form's own selection and the view's selection stay on row 1.
    QVERIFY(form_->Messages().Selected() == &form_->Messages().ItemAt(1));
    QVERIFY(list->selectionModel()->isRowSelected(1, {}));
  }

  void sortChoicesResortAndOutliveARestart() {
    Import();
    form_->CBA2Click();
    // The panel opens on option 1, which is the sort by caption seen above.
    QCOMPARE(Child<RadioList>("OptionsCheckbox")->checkedIndex(), 1);  // the design order
    Choose(0);
    QVERIFY(!Child<QWidget>("OptionsPanel")->isVisible());
    // Choosing records one pause of 500 with "blocking" before the list is sorted again.
    QCOMPARE(dialogs_.pauses, QStringList({"500 blocking"}));
    // Option 0 puts F/2, dated 6 Jan and so the oldest, first.
    QCOMPARE(Captions(), QStringList({"0171", "+49111", "+49111"}));
    QCOMPARE(form_->SortOption(), 0);
    // Once the choice has been handled, no panel command is pending.
    QCOMPARE(form_->CommandMode(), -1);
    Restart();
    // The new form reads back the sort chosen before the restart.
    QCOMPARE(form_->SortOption(), 0);
    Import();
    QCOMPARE(Captions(), QStringList({"0171", "+49111", "+49111"}));
    form_->CBA2Click();
    // The reopened panel marks the saved option.
    QCOMPARE(Child<RadioList>("OptionsCheckbox")->checkedIndex(), 0);
  }

  void thePanelAnswersTheLastCommandButton() {
    Import();
    form_->CBA2Click();
    form_->CBA3Click();  // the sort panel becomes the export panel
    // CBA3 while the sort panel is open swaps its content for the six export formats.
    QCOMPARE(Child<RadioList>("OptionsCheckbox")->count(), 6);
    QCOMPARE(Child<RadioList>("OptionsCheckbox")->checkedIndex(), 1);  // "HTML" by design
    Choose(0);
    QVERIFY(QFile::exists(Path("messages.txt")));
    // An export choice leaves the sort option untouched.
    QCOMPARE(form_->SortOption(), 1);
    // After button 1 or 4 a choice only closes the panel.
    form_->CBA2Click();
    // The last button pressed is 4, so the panel's choice neither sorts nor exports.
    form_->CBA4Click();
    Choose(2);
    QCOMPARE(form_->SortOption(), 1);
    QVERIFY(!Child<QWidget>("OptionsPanel")->isVisible());
  }

  void contactsRenameTheListAtOnce() {
    Import();
    ClickRow(0);
    dialogs_.textAnswers = {QString("+49111=Anna")};
    form_->CBA4Click();
    // The recorded question is the title and text joined by "|"; the text box is prefilled with
    // the selected number and "=".
    QCOMPARE(dialogs_.questions.last(), QString("Enter new contact: \"<number>=<name>\"|+49111="));
    // The box was confirmed with Enter, and the release of that key must not reach the list.
    QVERIFY(form_->SkipNextKeyUp());
    // Both +49111 messages take the name at once and the list sorts again by caption: "0171" comes
    // before "Anna".
    QCOMPARE(Captions(), QStringList({"0171", "Anna", "Anna"}));
    // The release of the Enter key that confirmed the box is ignored.
    QTest::keyRelease(form_->windowHandle(), Qt::Key_Return);
    // The release clears the flag, which is why it is set only once per confirmed box.
    QTRY_VERIFY(!form_->SkipNextKeyUp());
    QCOMPARE(dialogs_.messages.size(), 0);
    // A name is not offered as a number.
    ClickRow(1);
    form_->CBA4Click();
    QCOMPARE(dialogs_.questions.size(), 1);

    form_->CalcBtnClick(Page::People);
    dialogs_.textAnswers = {QString("0171=Bernd")};
    // On the People page CBA2 adds a contact line through the text box.
    form_->CBA2Click();
    auto* people = Child<QListWidget>("NumLB");
    QCOMPARE(people->count(), 2);
    QCOMPARE(people->item(0)->text(), QString("+49111=Anna"));
    form_->SMSBtnClick();
    QCOMPARE(Captions(), QStringList({"Anna", "Anna", "Bernd"}));
    // Cancel changes nothing.
    form_->CalcBtnClick(Page::People);
    form_->CBA2Click();
    QCOMPARE(people->count(), 2);
    // Delete takes the selected line only, without a question; the list keeps its names.
    form_->CBA3Click();
    QCOMPARE(people->count(), 2);  // nothing selected
    people->setCurrentRow(0);
    form_->CBA3Click();
    QCOMPARE(people->count(), 1);
    QCOMPARE(form_->Contacts().At(0), std::string("0171=Bernd"));
    QVERIFY(people->selectedItems().isEmpty());
    form_->SMSBtnClick();
    // Removing a contact keeps the names the messages already carry.
    QCOMPARE(Captions(), QStringList({"Anna", "Anna", "Bernd"}));
    Restart();
    // The contact list is read back by the new form.
    QCOMPARE(Child<QListWidget>("NumLB")->count(), 1);
  }

  void deleteTakesOnlyTheSelectedContact() {
    form_->CalcBtnClick(Page::People);
    for (const char* line : {"111=A", "222=B", "333=C", "444=D"}) {
      dialogs_.textAnswers = {QString(line)};
      form_->CBA2Click();
    }
    auto* people = Child<QListWidget>("NumLB");
    QCOMPARE(people->count(), 4);
    // A real click selects row 0 and makes it current.
    QTest::mouseClick(people->viewport(), Qt::LeftButton, {},
                      people->visualItemRect(people->item(0)).center());
    // The first press deletes and clears the selection; the other two presses find nothing
    // selected, so only one line goes.
    for (int press = 0; press < 3; ++press) form_->CBA3Click();
    QCOMPARE(people->count(), 3);
    QCOMPARE(people->item(0)->text(), QString("222=B"));
    QVERIFY(people->selectedItems().isEmpty());
    // No current row is left that a later press could delete.
    QCOMPARE(people->currentRow(), -1);
    Restart();
    QCOMPARE(Child<QListWidget>("NumLB")->count(), 3);
  }

  void viewerAndContactFollowTheSelectionOnly() {
    Import();
    auto* list = Child<QTreeView>("SMSList");
    // What the view does when it gets the focus: a current row, nothing selected.
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                            QItemSelectionModel::NoUpdate);
    QVERIFY(list->currentIndex().isValid());
    // With a current row but no selection, the viewer stays empty and the caption shows only the
    // total.
    QCOMPARE(Child<QPlainTextEdit>("Memo1")->toPlainText(), QString());
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("3 SMS"));
    QVERIFY(!form_->Messages().Selected());
    // CBA4 needs a selected message; with none it asks nothing.
    form_->CBA4Click();
    QCOMPARE(dialogs_.questions, QStringList());
    // A selection does show, and a cleared one leaves the viewer as it was.
    ClickRow(2);
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("3 / 3 SMS"));
    // Clearing the selection empties the form's selection but leaves the viewer and caption on the
    // last message.
    list->clearSelection();
    QVERIFY(!form_->Messages().Selected());
    form_->CBA4Click();
    QCOMPARE(dialogs_.questions, QStringList());
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("3 / 3 SMS"));
  }

  void onlyAClickOnTheSelectedCaptionOpensTheEditor() {
    Import();
    auto* list = Child<QTreeView>("SMSList");
    // Waiting longer than the double-click interval keeps a second click from counting as a double
    // click.
    const int settle = QApplication::doubleClickInterval() + 100;
    ClickRow(0);
    QTest::qWait(settle);
    // The first click only selects the row.
    QVERIFY(!Editing());
    QVERIFY(list->selectionModel()->isRowSelected(0, {}));
    // On the selected row but on its date: no editor either.
    const QRect date = list->visualRect(list->model()->index(0, 1));
    // Column 1 is the date; a click there on the selected row opens no editor.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, date.center());
    QTest::qWait(settle);
    QVERIFY(!Editing());
    ClickRow(0);
    // The editor opens after a delay, hence the retrying check.
    QTRY_VERIFY(Editing());
  }

  void enterThatEndsTheCaptionEditorDoesNotImport() {
    Import();
    // Key events sent to the window reach the focused editor only while the window is active.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    auto* list = Child<QTreeView>("SMSList");
    ClickRow(2);
    list->edit(list->model()->index(2, 0));
    auto* editor = list->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setFocus();
    editor->setText("Aaron");
    // The press commits the edit; "Aaron" replaces 0171 and stays last under caption order.
    QTest::keyPress(form_->windowHandle(), Qt::Key_Return);
    QTRY_COMPARE(Captions(), QStringList({"+49111", "+49111", "Aaron"}));
    // The release reaches the form after the editor has closed.
    QTest::keyRelease(form_->windowHandle(), Qt::Key_Return);
    QTest::qWait(100);
    QCOMPARE(Captions(), QStringList({"+49111", "+49111", "Aaron"}));
    // The viewer still shows F/2, so the release did not start an import.
    QCOMPARE(Child<QPlainTextEdit>("Memo1")->toPlainText(), QString("Ja"));
    QVERIFY(!form_->SkipNextKeyUp());
  }

  void enterThatAnswersTheCautionBoxDoesNotImport() {
    Import();
    // A first CSV export creates messages.csv, so the second one below asks before writing.
    form_->CBA3Click();
    Choose(3);
    ClickRow(0);
    // The box's own window takes the Enter press; its release comes to the phone window.
    QWidget box;
    box.show();
    // Runs while the box is open, so the press happens before the answer is returned.
    dialogs_.whileOpen = [&] { QTest::keyPress(box.windowHandle(), Qt::Key_Return); };
    form_->CBA3Click();
    Choose(3);
    QCOMPARE(dialogs_.questions.size(), 1);
    // Only the release comes to the form, and it must be ignored.
    QTest::keyRelease(form_->windowHandle(), Qt::Key_Return);
    QTest::qWait(100);
    QCOMPARE(Child<QPlainTextEdit>("Memo1")->toPlainText(), QString("Hallo \"du\""));
    // The viewer and caption still show F/1, the row clicked before the export.
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("1 / 3 SMS"));
  }

  void everyTextFitsItsBox_data() {
    QTest::addColumn<QByteArray>("locale");
    // Each row sets LC_TIME, which changes how dates and times are written and so how wide they
    // are.
    QTest::newRow("C") << QByteArray("C");
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8");
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8");
  }
  void everyTextFitsItsBox() {
    QFETCH(QByteArray, locale);
    // The current setting is saved first; the scope guard restores it when the test ends, even if
    // a check fails.
    const std::string previous = std::setlocale(LC_TIME, nullptr);
    if (!std::setlocale(LC_TIME, locale.constData())) QSKIP("locale not installed");
    const auto restore = qScopeGuard([&] { std::setlocale(LC_TIME, previous.c_str()); });
    Import();
    // Under caption order, row 2 is F/2, sent at 09:00:00.
    ClickRow(2);  // the sent message, 09:00:00 (AM)
    // A long name with non-ASCII letters is the widest sender text the viewer has to fit.
    dialogs_.textAnswers = {QString("0171=Anna-Katharina M\u00fcller-L\u00fcdenscheid")};
    form_->CBA4Click();  // the renamed message stays selected
    QCOMPARE(Child<ShadowLabel>("VFromLabel")->text().left(5), QString("Anna-"));
    form_->CBA1MouseMove();
    form_->CBA2Click();
    // A time without seconds, in the current LC_TIME format and converted from Cp1252, checks that
    // the clock label still fits.
    Child<QLabel>("ClockLabel")
        ->setText(FromCp1252(FormatTimeWithoutSeconds(LocalDateTime{2002, 1, 7, 2, 46, 0})));
    QStringList overflowing = Overflowing();
    // Each wait or result text, including a five-digit count and a long path, is placed in
    // MessageLabel in turn and measured there.
    for (const QString& waitText :
         {QString(kLoadingText) + "\r\n10000 SMS",
          QString("Please wait while SMS messages are exported (TXT)..."), QString("Ready! "),
          "Saved as\n" +
              BreakablePath("/home/anna/Dokumente/SMS-Nachrichten 2002 bis 2004/messages.html")}) {
      Child<QLabel>("MessageLabel")->setText(waitText);
      overflowing << Overflowing();
    }
    // The People page's controls are measured as well.
    form_->CalcBtnClick(Page::People);
    form_->CBA1MouseMove();
    overflowing << Overflowing();
    // The failure message lists every overflowing text, separated by " | ".
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(" | ")));
    // Morning and afternoon can be told apart in the viewer.
    if (locale.startsWith("en_US"))
      QVERIFY(Child<ShadowLabel>("VDateLabel")->fittedText().endsWith(" AM"));
  }

  void exportWritesTextAndCsvOverwritingOrAppending() {
    Import();
    form_->CBA3Click();
    Choose(3);
    const QByteArray csv = Read("messages.csv");
    // The fields are separated by semicolons and all quoted; the To field of a received message is
    // empty, and the quotes inside Hallo "du" are doubled.
    QVERIFY(csv.startsWith("\"To\";\"From\";\"Date\";\"Time\";\"Message\"\r\n"));
    QVERIFY(csv.contains("\"\";\"+49111\";\"07.01.2002\";\"10:15:06\";\"Hallo \"\"du\"\"\"\r\n"));
    // The chosen format is remembered and offered first next time.
    QCOMPARE(form_->ExportOption(), 3);
    // After the pause of "Ready! " the box says where the file went, until the next click.
    QCOMPARE(dialogs_.pauses.last(), QString("500 processing"));
    // The character removed here is one the label text may contain; without it, the text equals
    // "Saved as" and the full path.
    QCOMPARE(Child<QLabel>("MessageLabel")->text().remove(QChar(0x200B)),
             "Saved as\n" + Path("messages.csv"));
    QVERIFY(Child<QWidget>("MessagePanel")->isVisible());
    // A click in Memo1's viewport closes the panel.
    QTest::mouseClick(Child<QWidget>("Memo1")->findChild<QWidget*>(), Qt::LeftButton);
    QVERIFY(!Child<QWidget>("MessagePanel")->isVisible());

    // Answering No to an existing CSV appends, so the file holds the header and rows twice.
    dialogs_.yesNoAnswers = {false};  // No: append
    form_->CBA3Click();
    QCOMPARE(Child<RadioList>("OptionsCheckbox")->checkedIndex(), 3);
    Choose(3);
    QCOMPARE(dialogs_.questions.last(),
             QString("Caution!|File exists already!\nOverwrite [Press \"Yes\"] or Append [Press "
                     "\"No\"] ?"));
    QCOMPARE(Read("messages.csv"), csv + csv);
    dialogs_.yesNoAnswers = {true};  // Yes: overwrite
    form_->CBA3Click();
    Choose(3);
    // Yes writes the file anew: a single copy again.
    QCOMPARE(Read("messages.csv"), csv);

    form_->CBA3Click();
    Choose(0);
    // A TXT record is a sender line followed by a date line, each ending in CRLF.
    QVERIFY(Read("messages.txt").startsWith("Message from: +49111\r\n07.01.2002 / 10:15:06\r\n"));
  }

  void htmlAndRtfWriteTheirDocumentsAndAskBeforeReplacingOne() {
    Import();
    form_->CBA3Click();
    Choose(1);
    const QByteArray html = Read("messages.html");
    QVERIFY(html.startsWith("<!DOCTYPE html>"));
    QVERIFY(html.contains("+49111"));
    // The HTML document names the mail folder that was imported.
    QVERIFY(html.contains(QString::fromStdString((mail_->path() / "Mail").string()).toUtf8()));
    QCOMPARE(form_->ExportOption(), 1);
    QVERIFY(Child<QLabel>("MessageLabel")->text().endsWith("messages.html"));
    form_->CBA3Click();
    Choose(2);
    QVERIFY(Read("messages.rtf").startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    // Neither file existed before, so no question was asked.
    QVERIFY(dialogs_.questions.isEmpty());

    // No leaves the document as it was; Yes writes it anew.
    QFile file(Path("messages.html"));
    // Any contents other than the export's output make an unwanted overwrite visible.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    dialogs_.yesNoAnswers = {false};
    form_->CBA3Click();
    // The panel opens on the last format used, RTF.
    QCOMPARE(Child<RadioList>("OptionsCheckbox")->checkedIndex(), 2);
    Choose(1);
    // For HTML the question only offers to overwrite; appending is offered for CSV alone.
    QCOMPARE(dialogs_.questions, QStringList({"Caution!|File exists already!\nOverwrite it?"}));
    QCOMPARE(Read("messages.html"), QByteArray("kept"));
    // Nothing was written: nothing to name.
    QCOMPARE(Child<QLabel>("MessageLabel")->text(), QString("Ready! "));
    QVERIFY(!Child<QWidget>("MessagePanel")->isVisible());
    dialogs_.yesNoAnswers = {true};
    form_->CBA3Click();
    Choose(1);
    QVERIFY(Read("messages.html").startsWith("<!DOCTYPE html>"));
  }

  // The panel offers six formats, all of them in view; the workbook and the phone backup are
  // written through it and replaced only after the question.
  void xlsxAndAndroidXmlAreWrittenThroughThePanel() {
    Import();
    form_->CBA3Click();
    auto* radio = Child<RadioList>("OptionsCheckbox");
    QStringList texts;
    for (QRadioButton* option : radio->findChildren<QRadioButton*>()) {
      if (option->objectName().isEmpty()) continue;  // one cleared away, not yet deleted
      texts << option->text();
      // Each option's geometry, moved into panel coordinates by the RadioList's position, must lie
      // inside the panel's rectangle.
      QVERIFY2(Child<QWidget>("OptionsPanel")
                   ->rect()
                   .contains(option->geometry().translated(radio->pos())),
               qPrintable(option->text()));
    }
    // Without XLSX support the option stays listed but says so in its text.
    const QString xlsxText = kXlsxInThisBuild ? "Excel (XLSX)" : "Excel (XLSX): not in this build";
    QCOMPARE(texts, QStringList({"ASCII Text", "HTML", "Rich Text (RTF)", "CSV", xlsxText,
                                 "Android phone (XML)"}));
    Choose(5);
    // The phone backup is UTF-8 XML with an address attribute per message.
    QVERIFY(Read("messages.xml").startsWith("<?xml version='1.0' encoding='UTF-8'"));
    QVERIFY(Read("messages.xml").contains("address=\"0171\""));
    QCOMPARE(form_->ExportOption(), 5);

    form_->CBA3Click();
    // The panel opens on the last format used, 5.
    QCOMPARE(radio->checkedIndex(), 5);
    Choose(4);
    // Without XLSX support, choosing it reports one error, writes no file, and the test ends here.
    if (!kXlsxInThisBuild) {
      QCOMPARE(dialogs_.errors.size(), 1);
      QVERIFY(dialogs_.errors.first().startsWith("Excel (XLSX) files cannot be written"));
      QVERIFY(!QFile::exists(Path("messages.xlsx")));
      return;
    }
    // The workbook starts with the fixed leading bytes of its container format.
    QVERIFY(Read("messages.xlsx").startsWith("PK\x03\x04"));
    QVERIFY(dialogs_.questions.isEmpty());

    for (const char* file : {"messages.xlsx", "messages.xml"}) {
      // Option 4 writes the workbook and option 5 writes the XML backup.
      const int option = QString(file).endsWith("xlsx") ? 4 : 5;
      const QByteArray written = Read(file);
      // No leaves the existing file byte for byte.
      dialogs_.yesNoAnswers = {false};
      form_->CBA3Click();
      Choose(option);
      QCOMPARE(dialogs_.questions.last(), QString("Caution!|File exists already!\nOverwrite it?"));
      QCOMPARE(Read(file), written);
      QFile old(Path(file));
      QVERIFY(old.open(QIODevice::WriteOnly));
      // Replacing the contents first makes the Yes path's rewrite visible in the leading bytes.
      old.write("old");
      old.close();
      dialogs_.yesNoAnswers = {true};
      form_->CBA3Click();
      Choose(option);
      QCOMPARE(Read(file).left(2), written.left(2));
    }
    QCOMPARE(dialogs_.errors, QStringList());
  }

  void anExportThatCannotWriteShowsTheError() {
    Import();
    // A folder in the file's place makes the write fail.
    QDir().mkpath(Path("messages.txt"));  // a folder where the file should go
    form_->CBA3Click();
    Choose(0);
    QCOMPARE(dialogs_.errors.size(), 1);
    QVERIFY(dialogs_.errors.first().contains("messages.txt"));
    // A failed export shows the error and does not open the "Saved as" panel.
    QVERIFY(!Child<QWidget>("MessagePanel")->isVisible());
  }

  void editingACaptionInPlaceRenamesAndResorts() {
    Import();
    auto* list = Child<QTreeView>("SMSList");
    const QModelIndex first = list->model()->index(0, 0);
    // Making the index current also selects it here, so the count shows the position.
    list->setCurrentIndex(first);
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("1 / 3 SMS"));
    list->edit(first);
    auto* editor = list->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("Aaron");
    // The edit is committed from the event loop, hence the retrying compare below.
    QTest::keyClick(editor, Qt::Key_Return);  // the editor commits through the event loop
    // F/1, renamed "Aaron", moves to the end under caption order.
    QTRY_COMPARE(Captions(), QStringList({"+49111", "0171", "Aaron"}));
    // The count line follows the item to its new place.
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("3 / 3 SMS"));
    // Escape leaves the caption as it was.
    list->edit(list->model()->index(0, 0));
    editor = list->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("Nobody");
    QTest::keyClick(editor, Qt::Key_Escape);
    // The editor may be gone or only hidden; either way it is closed.
    QTRY_VERIFY(!list->findChild<QLineEdit*>() || !list->findChild<QLineEdit*>()->isVisible());
    QCOMPARE(Captions(), QStringList({"+49111", "0171", "Aaron"}));
  }

  // Keyboard only: the options panel takes the focus to its marked option; arrows move between
  // the options, never the list behind; Space chooses; the focus goes back to the list.
  void theOptionsPanelIsUsedByKeyboard() {
    Import();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    auto* list = Child<QTreeView>("SMSList");
    ClickRow(0);
    QVERIFY(list->hasFocus());
    form_->CBA2Click();
    // The panel marks the saved sort option 1, and the focus lands on it.
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>("option1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>("option2"));
    // The arrow key moved only inside the panel; the list's selection and the sort are unchanged.
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("1 / 3 SMS"));
    QCOMPARE(form_->SortOption(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!Child<QWidget>("OptionsPanel")->isVisible());
    // Space chose option2, and the sort option is now 2.
    QCOMPARE(form_->SortOption(), 2);
    QVERIFY(list->hasFocus());

    // The message text is read: Tab moves on and leaves it as it was.
    auto* text = Child<QPlainTextEdit>("Memo1");
    const QString shown = text->toPlainText();
    text->setFocus();
    // Tab leaves the read-only text for the next control instead of inserting a tab.
    QTest::keyClick(text, Qt::Key_Tab);
    QVERIFY(!text->hasFocus());
    QCOMPARE(text->toPlainText(), shown);
  }

  // The kind picture of the selected message lies under the options panel; the date text keeps
  // off the analog clock.
  void theViewerKeepsToItsPlace() {
    Import();
    form_->CBA2Click();
    ClickRow(0);
    auto* picture = Child<QWidget>("SMSkindImage");
    // A parent's children list is in stacking order, so a later index is drawn above an earlier
    // one.
    const QObjectList stack = picture->parentWidget()->children();
    QVERIFY(stack.indexOf(picture) < stack.indexOf(Child<QWidget>("OptionsPanel")));
    QVERIFY(stack.indexOf(picture) >
            stack.indexOf(picture->parentWidget()->findChild<QWidget*>("TitleBar")));
    // The date label ends more than two pixels left of the clock.
    QVERIFY(Child<QWidget>("VDateLabel")->geometry().right() + 2 <
            Child<QWidget>("RxClock1")->geometry().left());
  }

  void theListTellsItsViewOnceAndTheWaitTextCounts() {
    std::vector<samples::MailFile> more;
    // 22 more messages in G, from +49300 to +493021, with seconds 0, 2 and so on up to 42.
    for (int i = 0; i < 22; ++i)
      more.push_back({"G/" + std::to_string(i),
                      samples::BuildSmsBytes({Direction::Received, "+4930" + std::to_string(i),
                                              "Nachricht " + std::to_string(i)}),
                      LocalDateTime{2002, 2, 1, 12, 0, i * 2}});
    samples::WriteMailTree(mail_->path() / "Mail", more);
    auto* model = Child<QTreeView>("SMSList")->model();
    auto* label = Child<QLabel>("MessageLabel");
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QStringList waitTexts;
    int rowsSeenInWalk = 0;
    ImportWhile([&] {
      // Texts and rows are sampled only while the walk runs.
      if (!form_->Busy()) return;
      // A text is recorded only when it changes, so each counter step appears once.
      if (waitTexts.isEmpty() || waitTexts.last() != label->text()) waitTexts << label->text();
      rowsSeenInWalk = std::max(rowsSeenInWalk, model->rowCount());
    });
    const QString loading = "Please wait while new messages are loaded...";
    // The count steps by 10: with 25 messages it shows 0, 10 and 20 and never 30.
    QCOMPARE(waitTexts, QStringList({loading, loading + "\r\n0 SMS", loading + "\r\n10 SMS",
                                     loading + "\r\n20 SMS"}));
    // The view stays out of the walk: the rows come in one announcement at its end.
    QCOMPARE(rowsSeenInWalk, 0);
    // All 25 rows, 3 plus 22, come in one insertion, and no existing row is changed.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(model->rowCount(), 25);
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("25 SMS"));
  }

  void aClickDuringTheImportShowsThatMessage() {
    Import();
    auto* list = Child<QTreeView>("SMSList");
    // Measured with the first import's rows still in place; the row height is what matters during
    // the second walk.
    const int secondRowY = list->visualRect(list->model()->index(1, 0)).center().y();
    // Again, with a press on the second row once the walk has listed two messages (walk
    // order: F/1, then F/2, the message to 0171).
    bool clicked = false;
    ImportWhile([&] {
      // Count() reaches 2 once F/1 and F/2 are read; clicked keeps the press to one.
      if (clicked || form_->Messages().Count() != 2) return;
      clicked = true;
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, secondRowY));
      QCOMPARE(Child<ShadowLabel>("VFromLabel")->text(), QString("0171"));
      // During the walk the caption counts only the messages read so far.
      QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("2 / 2 SMS"));
    });
    QVERIFY(clicked);
    QCOMPARE(Child<ShadowLabel>("FromLabel")->text(), QString("To:"));
    QCOMPARE(Child<QPlainTextEdit>("Memo1")->toPlainText(), QString("Ja"));
    QCOMPARE(Child<QLabel>("SMSListCaption")->text(), QString("3 SMS"));
    // The message stays selected through the final sort, at its new place.
    QCOMPARE(Captions(), QStringList({"+49111", "+49111", "0171"}));
    // After the final sort the 0171 message is at index 2 under caption order, and both the form
    // and the view keep it selected there.
    QVERIFY(form_->Messages().Selected() == &form_->Messages().ItemAt(2));
    QCOMPARE(list->currentIndex().row(), 2);
  }

  void theNameColumnFitsTheLongestName() {
    Import();
    auto* list = Child<QTreeView>("SMSList");
    const auto fits = [&](const QString& text) {
      // Fits only when column 0 is strictly wider than the text's advance in the list's font.
      return list->header()->sectionSize(0) > list->fontMetrics().horizontalAdvance(text);
    };
    const QString contactName = "Annemarie-Musterfrau";
    QVERIFY(!fits(contactName));
    dialogs_.textAnswers = {"+49111=" + contactName};
    ClickRow(0);
    // Naming the selected number through CBA4 widens column 0 to the new longest caption.
    form_->CBA4Click();
    QVERIFY(fits(contactName));
    // An edit in place fits it again.
    const QString longer = "Annemarie-Musterfrau-Beispielsweise";
    // setData on the model is the same path an edit in place takes.
    list->model()->setData(list->model()->index(2, 0), longer);
    QCOMPARE(Captions().last(), longer);
    QVERIFY(fits(longer));
  }
};

}  // namespace mervatil

QTEST_MAIN(mervatil::SmsPagesTest)
#include "sms_pages_test.moc"
