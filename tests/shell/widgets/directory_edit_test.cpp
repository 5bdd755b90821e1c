/*
 * Tests the folder field widget, whose text can be typed or replaced by a folder picked through
 * its tool button. FakeChooser stands in for the dialog: the function it gives setFolderChooser
 * counts calls, records the asking parent and the start folder, and returns a preset answer. An
 * empty answer acts as cancel. The tests check which start folder the current text yields, that
 * only a chosen folder replaces the text and emits textChanged once, that the button draws its
 * focus, and that each typed character is reported.
 */
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "shell/widgets/directory_edit.h"
#include "widget_test_suites.h"

namespace mervatil {
namespace {

// Stands in for the folder dialog: remembers how it was asked and answers as told.
struct FakeChooser {
  QString answer;
  int calls = 0;
  QWidget* parent = nullptr;
  QString startFolder;

  // The lambda captures this, so the FakeChooser must outlive the edit using it; each test
  // declares the chooser before the edit, so it is destroyed last.
  DirectoryEdit::FolderChooser function() {
    return [this](QWidget* askingParent, const QString& start) {
      ++calls;
      parent = askingParent;
      startFolder = start;
      // answer defaults to empty, which the edit treats as a cancelled dialog, as
      // cancelKeepsTheText shows.
      return answer;
    };
  }
};

class DirectoryEditTest : public QObject {
  Q_OBJECT

 private slots:
  // %1 stands for the temporary folder's path. Only text naming an existing directory, after
  // trimming the surrounding spaces, starts the chooser there; a missing folder, a file, free text
  // or nothing falls back to the home directory.
  void chooserStartsAtTheNamedFolder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("startsThere");
    QTest::newRow("existing folder") << "%1" << true;
    QTest::newRow("existing folder in spaces") << "  %1 " << true;
    QTest::newRow("missing folder") << "%1/Mail" << false;
    QTest::newRow("a file") << "%1/sms.txt" << false;
    QTest::newRow("a hint") << "(Your \"Mail\" folder)" << false;
    QTest::newRow("empty") << "" << false;
  }
  void chooserStartsAtTheNamedFolder() {
    QFETCH(QString, text);
    QFETCH(bool, startsThere);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Opening for writing creates the file, so the a-file row names something that exists but is
    // no directory.
    QFile file(folder.filePath("sms.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    FakeChooser chooser;
    DirectoryEdit edit;
    edit.setFolderChooser(chooser.function());
    // Rows without %1 are set as they are.
    edit.setText(text.contains("%1") ? text.arg(folder.path()) : text);

    edit.button()->click();
    QCOMPARE(chooser.calls, 1);
    QCOMPARE(chooser.parent, &edit);
    QCOMPARE(chooser.startFolder, startsThere ? folder.path() : QDir::homePath());
  }

  void chosenFolderReplacesTheText() {
    FakeChooser chooser;
    chooser.answer = "/home/anna/Mail";
    DirectoryEdit edit;
    edit.setFolderChooser(chooser.function());
    edit.setText("(Your \"Mail\" folder)");
    // The spy is attached after setText, so the initial text is not counted among the changes.
    QSignalSpy changes(&edit, &DirectoryEdit::textChanged);

    QTest::mouseClick(edit.button(), Qt::LeftButton);
    QCOMPARE(edit.text(), QString("/home/anna/Mail"));
    QCOMPARE(edit.lineEdit()->text(), QString("/home/anna/Mail"));
    // One choice gives exactly one signal, carrying the new text.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QString("/home/anna/Mail"));
  }

  void cancelKeepsTheText() {
    FakeChooser chooser;
    DirectoryEdit edit;
    edit.setFolderChooser(chooser.function());
    edit.setText("/home/anna/Mail");
    QSignalSpy changes(&edit, &DirectoryEdit::textChanged);

    edit.button()->click();
    QCOMPARE(chooser.calls, 1);
    QCOMPARE(edit.text(), QString("/home/anna/Mail"));
    QCOMPARE(changes.count(), 0);
  }

  // The window must be active for focus to land and be painted; the focused button's image must
  // then differ from the unfocused one.
  void folderButtonShowsTheFocus() {
    DirectoryEdit edit;
    edit.resize(200, 21);
    edit.show();
    QApplication::setActiveWindow(&edit);
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    const QImage unfocused = edit.button()->grab().toImage();
    edit.button()->setFocus(Qt::TabFocusReason);
    QVERIFY(edit.button()->hasFocus());
    QCOMPARE_NE(edit.button()->grab().toImage(), unfocused);
  }

  // Each typed character emits textChanged, so two keys give two signals.
  void typingIsReported() {
    DirectoryEdit edit;
    QSignalSpy changes(&edit, &DirectoryEdit::textChanged);
    QTest::keyClicks(edit.lineEdit(), "/m");
    QCOMPARE(edit.text(), QString("/m"));
    QCOMPARE(changes.count(), 2);
  }
};

}  // namespace

int widget_tests::runDirectoryEditTests(int argc, char** argv) {
  DirectoryEditTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace mervatil

#include "directory_edit_test.moc"
