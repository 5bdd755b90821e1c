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
#include "shell/widgets/link_label.h"
#include "shell/widgets/radio_list.h"
#include "temp_folder.h"

namespace mervatil {

using Page = TBrickForm::Page;

// Where the files go: beside a portable copy, or, for a program installed into a prefix (a
// "share/mervatil" folder beside its bin folder), into the user's folders, with HOME and the XDG
// folders pointing into a temporary folder.
class FileLocationsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::TempFolder> home_;
  std::unique_ptr<testing::TempFolder> prefix_;
  testing::FakeDialogs dialogs_;

  QString Home(const QString& relative = {}) const {
    return QDir::cleanPath(QString::fromStdString(home_->path().string()) + "/" + relative);
  }
  QString Prefix() const { return QString::fromStdString(prefix_->path().string()); }
  // The program's folder; installed once the prefix has a share/mervatil folder.
  QString Program() const { return Prefix() + "/bin"; }
  QString DataFolder() const { return Home("data/Mervatil") + "/"; }

  void Install() const { QVERIFY(QDir().mkpath(Prefix() + "/share/mervatil")); }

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

  static QString Shown(const QLabel& label) { return label.text().remove(QChar(0x200B)); }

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
    prefix_ = std::make_unique<testing::TempFolder>();
    QVERIFY(QDir().mkpath(Program()));
    dialogs_ = testing::FakeDialogs();
    qputenv("HOME", Home().toLocal8Bit());
    qputenv("XDG_DATA_HOME", Home("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Home("config").toLocal8Bit());
  }

  void cleanup() {
    // The temporary folder must be removable again.
    QFile::setPermissions(Program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // A copy run from a folder of its own keeps everything beside it, whether or not the folder
  // is writable: the write bit says nothing about where the program lies.
  void aPortableCopyKeepsEverythingBesideIt() {
    for (bool readOnly : {false, true}) {
      if (readOnly) MakeProgramReadOnly();
      const FileLocations locations = FileLocations::ForProgram(Program());
      QVERIFY(locations.portable);
      QCOMPARE(locations.dataFolder, Program() + "/");
      QCOMPARE(locations.exportFolder, Program() + "/");
    }
    // share/mervatil beside a folder that is not a bin folder does not make it installed.
    Install();
    QVERIFY(FileLocations::ForProgram(Prefix()).portable);
    QVERIFY(!QFile::exists(Home("data")));
  }

  // Writable or not (as for root, or for a prefix in the home folder), an installed program
  // never writes into its bin folder; the documents folder is made when missing, so that the
  // exports are never split between two folders.
  void anInstalledProgramUsesTheUserFolders() {
    Install();
    const FileLocations locations = FileLocations::ForProgram(Program());
    QVERIFY(!locations.portable);
    QCOMPARE(locations.dataFolder, DataFolder());
    QVERIFY(QFileInfo(DataFolder()).isDir());
    QCOMPARE(locations.exportFolder, Home("Documents") + "/");
    QVERIFY(QFileInfo(Home("Documents")).isDir());
  }

  void anInstalledProgramKeepsItsSettingsHistoryLogAndExportsInTheUserFolders() {
    Install();
    const std::filesystem::path mail = home_->path() / "Mail";
    samples::WriteMailTree(
        mail, {{"F/1", samples::BuildSmsBytes({samples::Direction::Received, "+49111", "Hallo"}),
                LocalDateTime{2002, 1, 7, 10, 15, 6}}});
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
    history.write("my notes");
    history.close();
    {
      auto form = Start();
      QCOMPARE(form->ActivePage(), Page::About);
      QCOMPARE(Child<DirectoryEdit>(*form, "DirEdit")->text(),
               QString::fromStdString(mail.string()));
      // The About page names both folders in full.
      QCOMPARE(Shown(*Child<QLabel>(*form, "ExportFolderLink")), "Exports: " + Home("Documents"));
      QCOMPARE(Shown(*Child<QLabel>(*form, "SettingsFolderLink")),
               "Settings: " + Home("data/Mervatil"));
      // A click opens the folder in the desktop's file manager.
      auto* link = Child<LinkLabel>(*form, "ExportFolderLink");
      QList<QUrl> opened;
      link->setUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
      });
      QTest::mouseClick(link, Qt::LeftButton);
      QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(Home("Documents") + "/")});
      form->GlassButton2Click();
    }
    QCOMPARE(Read(DataFolder() + "HISTORY.TXT"), QByteArray("my notes"));
    QCOMPARE(Entries(Program()), QStringList());
    QCOMPARE(dialogs_.errors, QStringList());
  }
};

}  // namespace mervatil

QTEST_MAIN(mervatil::FileLocationsTest)
#include "file_locations_test.moc"
