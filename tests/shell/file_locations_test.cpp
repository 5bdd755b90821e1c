#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "fake_dialogs.h"
#include "mail_builder.h"
#include "mail_tree.h"
#include "shell/brick_form.h"
#include "shell/file_locations.h"
#include "shell/widgets/directory_edit.h"
#include "shell/widgets/radio_list.h"
#include "temp_folder.h"

namespace mervatil {

using Page = TBrickForm::Page;

// Where the files go: beside a program whose folder is writable, otherwise into the user's
// folders, with HOME and the XDG folders pointing into a temporary folder.
class FileLocationsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::TempFolder> home_;
  std::unique_ptr<testing::TempFolder> program_;
  testing::FakeDialogs dialogs_;

  QString Home(const QString& relative = {}) const {
    return QDir::cleanPath(QString::fromStdString(home_->path().string()) + "/" + relative);
  }
  QString Program() const { return QString::fromStdString(program_->path().string()); }
  QString DataFolder() const { return Home("data/Mervatil") + "/"; }

  void MakeProgramReadOnly() {
    QFile::setPermissions(Program(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  }

  static QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  std::unique_ptr<TBrickForm> Start() {
    auto form = std::make_unique<TBrickForm>(FileLocations::ForProgram(Program()), dialogs_);
    form->show();
    return form;
  }

  template <class T>
  static T* Child(TBrickForm& form, const char* name) {
    T* child = form.findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Mervatil")); }

  void init() {
    home_ = std::make_unique<testing::TempFolder>();
    program_ = std::make_unique<testing::TempFolder>();
    dialogs_ = testing::FakeDialogs();
    qputenv("HOME", Home().toLocal8Bit());
    qputenv("XDG_DATA_HOME", Home("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Home("config").toLocal8Bit());
  }

  void cleanup() {
    // The temporary folder must be removable again.
    QFile::setPermissions(Program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void aWritableProgramFolderKeepsEverything() {
    const FileLocations locations = FileLocations::ForProgram(Program());
    QVERIFY(locations.portable);
    QCOMPARE(locations.dataFolder, Program() + "/");
    QCOMPARE(locations.exportFolder, Program() + "/");
    QCOMPARE(ExportFolderNote(locations), QString());
    QVERIFY(!QFile::exists(Home("data")));
  }

  void aReadOnlyProgramFolderUsesTheUserFolders() {
    MakeProgramReadOnly();
    QVERIFY(!FolderWritable(Program()));
    // Without a documents folder the exports go with the other files.
    FileLocations locations = FileLocations::ForProgram(Program());
    QVERIFY(!locations.portable);
    QCOMPARE(locations.dataFolder, DataFolder());
    QVERIFY(QFileInfo(DataFolder()).isDir());
    QCOMPARE(locations.exportFolder, DataFolder());
    QCOMPARE(ExportFolderNote(locations), QString("Exports go to ~/data/Mervatil"));

    QVERIFY(QDir().mkpath(Home("Documents")));
    locations = FileLocations::ForProgram(Program());
    QCOMPARE(locations.exportFolder, Home("Documents") + "/");
    QCOMPARE(ExportFolderNote(locations), QString("Exports go to ~/Documents"));
  }

  void anInstalledProgramKeepsItsSettingsHistoryLogAndExportsInTheUserFolders() {
    QVERIFY(QDir().mkpath(Home("Documents")));
    const std::filesystem::path mail = home_->path() / "Mail";
    samples::WriteMailTree(
        mail, {{"F/1", samples::BuildSmsBytes({samples::Direction::Received, "+49111", "Hallo"}),
                LocalDateTime{2002, 1, 7, 10, 15, 6}}});
    MakeProgramReadOnly();
    {
      auto form = Start();
      QCOMPARE(form->ActivePage(), Page::Setup);
      QCOMPARE(Read(DataFolder() + "HISTORY.TXT").count("\r\n"), 45);
      Child<DirectoryEdit>(*form, "DirEdit")->setText(QString::fromStdString(mail.string()));
      form->SMSBtnClick();
      form->CBA1Click();
      QCOMPARE(form->Messages().Count(), std::size_t{1});
      form->CBA3Click();
      emit Child<RadioList>(*form, "OptionsCheckbox")->checkClicked(0);
      form->GlassButton2Click();
    }
    QVERIFY(Read(DataFolder() + "Mervatil.log").contains("done:"));
    QVERIFY(Read(Home("Documents/messages.txt")).startsWith("Message from: +49111\r\n"));
    QVERIFY(QFile::exists(DataFolder() + "ZIR_9210.ini"));

    // The history file is written once: the next start leaves the user's edit alone.
    QFile history(DataFolder() + "HISTORY.TXT");
    QVERIFY(history.open(QIODevice::WriteOnly | QIODevice::Truncate));
    history.close();
    {
      auto form = Start();
      QCOMPARE(form->ActivePage(), Page::About);
      QCOMPARE(Child<DirectoryEdit>(*form, "DirEdit")->text(),
               QString::fromStdString(mail.string()));
      QCOMPARE(Child<QLabel>(*form, "AboutLine5")->text(), QString("Exports go to ~/Documents"));
      form->GlassButton2Click();
    }
    QCOMPARE(QFileInfo(DataFolder() + "HISTORY.TXT").size(), 0);
    QCOMPARE(Entries(Program()), QStringList());
    QCOMPARE(dialogs_.errors, QStringList());
  }
};

}  // namespace mervatil

QTEST_MAIN(mervatil::FileLocationsTest)
#include "file_locations_test.moc"
