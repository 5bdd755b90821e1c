#include <QDir>
#include <QLocalServer>
#include <QLockFile>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "shell/command_line.h"
#include "shell/single_copy.h"
#include "temp_folder.h"

namespace mervatil {

// What happens before the window opens: the command line, and one running copy per settings
// folder.
class ProgramStartTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::TempFolder> folder_;
  QString Folder() const { return QString::fromStdString(folder_->path().string()); }

 private slots:
  void init() { folder_ = std::make_unique<testing::TempFolder>(); }

  void commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("error");
    using A = CommandLine::Action;
    const QString cwd = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{} << int(A::Run) << QString() << QString();
    QTest::newRow("folder") << QStringList{"/media/card/Mail"} << int(A::Run) << "/media/card/Mail"
                            << QString();
    QTest::newRow("relative folder")
        << QStringList{"x/../Mail"} << int(A::Run) << cwd + "/Mail" << QString();
    QTest::newRow("help") << QStringList{"/a/Mail", "--help"} << int(A::Help) << QString()
                          << QString();
    QTest::newRow("short help") << QStringList{"-h"} << int(A::Help) << QString() << QString();
    QTest::newRow("version") << QStringList{"--version"} << int(A::Version) << QString()
                             << QString();
    QTest::newRow("short version")
        << QStringList{"-v"} << int(A::Version) << QString() << QString();
    QTest::newRow("unknown option") << QStringList{"--full-screen", "/a/Mail"} << int(A::Error)
                                    << QString() << "unknown option --full-screen";
    QTest::newRow("two folders") << QStringList{"/a/Mail", "/b/Mail"} << int(A::Error) << QString()
                                 << "give one folder only";
    QTest::newRow("a folder that looks like an option")
        << QStringList{"--", "-Mail"} << int(A::Run) << cwd + "/-Mail" << QString();
  }
  void commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, folder);
    QFETCH(QString, error);
    std::vector<std::string> args;
    for (const QString& argument : arguments) args.push_back(argument.toStdString());
    const CommandLine line = ParseCommandLine(args);
    QCOMPARE(int(line.action), action);
    QCOMPARE(QString::fromStdString(line.folder.value_or("")), folder);
    QCOMPARE(QString::fromStdString(line.error), error);
  }

  void helpAndVersionSayWhatTheyAre() {
    QVERIFY(HelpText().starts_with("Usage: mervatil [FOLDER]\n"));
    QVERIFY(VersionText().starts_with("mervatil "));
    QVERIFY(VersionText().ends_with("\n"));
  }

  // Two copies on one folder each saved their contacts at the end, and the last one won.
  void aSecondCopyHandsItsFolderToTheFirst() {
    SingleCopy first(Folder());
    QSignalSpy received(&first, &SingleCopy::messageReceived);
    QCOMPARE(first.Start("/a/Mail"), SingleCopy::Outcome::First);
    QVERIFY(first.Locked());
    QVERIFY(QFile::exists(Folder() + "/Mervatil.lock"));

    // The same folder written otherwise is the same folder.
    SingleCopy second(Folder() + "/./");
    QCOMPARE(second.Start("/media/card/Mail"), SingleCopy::Outcome::HandedOver);
    QVERIFY(!second.Locked());
    QVERIFY(received.wait(5000));
    QCOMPARE(received.front().front().toByteArray(), QByteArray("/media/card/Mail"));

    // Another folder is another copy.
    testing::TempFolder other;
    SingleCopy third(QString::fromStdString(other.path().string()));
    QCOMPARE(third.Start(""), SingleCopy::Outcome::First);
  }

  // A copy that holds the lock but does not answer (hung, or on another machine sharing the
  // folder): the new copy must end all the same.
  void aCopyThatHoldsTheLockButDoesNotAnswerEndsTheNewOne() {
    QLockFile held(Folder() + "/Mervatil.lock");
    QVERIFY(held.tryLock(0));
    SingleCopy copy(Folder());
    QCOMPARE(copy.Start(""), SingleCopy::Outcome::Unreachable);
  }

  // A folder in which no lock can be made (read-only, gone): settings cannot be saved there
  // either, so the copy runs; a copy that runs already still answers the next one.
  void withoutALockTheRunningCopyStillAnswers() {
    const QString gone = Folder() + "/gone";
    SingleCopy first(gone);
    QSignalSpy received(&first, &SingleCopy::messageReceived);
    QCOMPARE(first.Start(""), SingleCopy::Outcome::First);
    QVERIFY(!first.Locked());
    SingleCopy second(gone);
    QCOMPARE(second.Start("/x/Mail"), SingleCopy::Outcome::HandedOver);
    QVERIFY(received.wait(5000));
    QVERIFY(!QFile::exists(gone));
  }

  // A copy that crashed leaves its socket behind; the copy that takes the lock replaces it, so
  // that later copies reach the running one.
  void aSocketLeftByACrashIsReplaced() {
    QLocalServer leftOver;
    QVERIFY(leftOver.listen(SingleCopy::ServerName(Folder())));
    SingleCopy copy(Folder());
    QSignalSpy received(&copy, &SingleCopy::messageReceived);
    QCOMPARE(copy.Start(""), SingleCopy::Outcome::First);
    SingleCopy later(Folder());
    QCOMPARE(later.Start("m"), SingleCopy::Outcome::HandedOver);
    QVERIFY(received.wait(5000));
  }
};

}  // namespace mervatil

QTEST_MAIN(mervatil::ProgramStartTest)
#include "program_start_test.moc"
