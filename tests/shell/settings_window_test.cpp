#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "fake_dialogs.h"
#include "mail_builder.h"
#include "mail_tree.h"
#include "platform/ini_file.h"
#include "shell/brick_form.h"
#include "shell/widgets/directory_edit.h"
#include "temp_folder.h"

namespace mervatil {

// The settings file as the window restores and saves it: where the window stands, the Mail
// folder's bytes, the show state. Runs once as it is and once under Qt's high-DPI scaling.
class SettingsWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::TempFolder> folder_;
  testing::FakeDialogs dialogs_;

  std::filesystem::path IniPath() const { return folder_->path() / "ZIR_9210.ini"; }
  IniFile Ini() const { return IniFile(IniPath()); }

  void PutSettings(const std::string& keys) const {
    QFile file(QString::fromStdString(IniPath().string()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("[Settings]\r\nPixelsPerInch=96\r\n" + keys).c_str());
  }

  // As the program starts: the design position, then shown.
  std::unique_ptr<TBrickForm> Start() {
    auto form =
        std::make_unique<TBrickForm>(QString::fromStdString(folder_->path().string()), dialogs_);
    form->move(238, 163);
    form->show();
    return form;
  }

  static void End(std::unique_ptr<TBrickForm>& form) {
    form->GlassButton2Click();
    form.reset();
  }

  // The left and top words of the stored NormPos.
  QString StoredCorner() const {
    const QStringList words =
        QString::fromStdString(Ini().ReadString("Settings", "NormPos", "")).split(',');
    return words.size() == 4 ? words[0] + "," + words[1] : QString("none");
  }

 private slots:
  void init() {
    folder_ = std::make_unique<testing::TempFolder>();
    dialogs_ = testing::FakeDialogs();
  }

  // The frame's top left goes in and comes back: starts and ends never move the window.
  void startAndEndAreAFixedPointOfThePosition() {
    PutSettings("NormPos=300,198,0,0\r\n");
    for (int run = 0; run < 3; ++run) {
      auto form = Start();
      const qreal ratio = form->screen()->devicePixelRatio();
      QCOMPARE(form->frameGeometry().topLeft() * ratio, QPoint(300, 198));
      End(form);
      QCOMPARE(StoredCorner(), QString("300,198"));
    }
  }

  // The design position at three device pixels to one (in the scaled run) would put the command
  // keys past the screen's right edge: the whole frame comes onto the screen.
  void aFirstStartKeepsTheWholeWindowOnTheScreen() {
    auto form = Start();
    const QRect screen = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QString("frame %1,%2 %3x%4")
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())));
    for (const char* name : {"GlassButton1", "SetupBtn", "AboutBtn", "CBA1", "CBA4"}) {
      const auto* control = form->findChild<QWidget*>(name);
      QVERIFY2(screen.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())), name);
    }
    End(form);
  }

  // Also a window partly on the screen: what is off it cannot be reached.
  void aPositionOffTheScreensIsPulledIntoView() {
    for (const char* stored :
         {"3000,1800", "-900,-500", "2147483000,5", "5,-2147483000", "2300,100", "10,1500"}) {
      PutSettings(std::string("NormPos=") + stored + ",0,0\r\n");
      auto form = Start();
      const QRect frame = form->frameGeometry();
      const QRect screen = form->screen()->availableGeometry();
      const QString where = QString("%1: frame %2,%3 %4x%5")
                                .arg(stored)
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height());
      QVERIFY2(screen.intersects(frame), qPrintable(where));
      // Where the window fits the screen, it is wholly on it; else its top left is.
      if (frame.width() <= screen.width() && frame.height() <= screen.height()) {
        QVERIFY2(screen.contains(frame), qPrintable(where));
      } else {
        QVERIFY2(screen.contains(frame.topLeft()), qPrintable(where));
      }
      End(form);
    }
  }

  // The screen as the system counts it: the offscreen screen of the test's run is 2400 x 1600
  // (offscreen_screen.json) at 96 pixels per
  // inch, whatever Qt scales on top.
  void theScreenIsStoredWithItsDevicePixels() {
    auto form = Start();
    End(form);
    QCOMPARE(Ini().ReadString("Settings", "PixelsPerInch"), std::optional<std::string>("96"));
    QVERIFY2(Ini().ReadString("Settings", "NormPos(2400x1600)").has_value(),
             Ini().Load().Bytes().c_str());
  }

  void aMinimisedWindowClosesAtOnceAndStaysMinimised() {
    auto form = Start();
    form->showMinimized();
    QVERIFY(form->isMinimized());
    form->close();
    QVERIFY(!form->isVisible());
    QVERIFY(!form->Closing());
    QCOMPARE(Ini().ReadString("Settings", "ShowCmd"), std::optional<std::string>("2"));
  }

  // Folder names need not be valid UTF-8: their bytes go from the settings file to the walk and
  // back unchanged.
  void theMailFolderKeepsItsBytes() {
    const std::string mail = folder_->path().string() + "/M\xFCll/Mail";
    samples::WriteMailTree(
        mail, {{"F/1", samples::BuildSmsBytes({samples::Direction::Received, "+49111", "Hallo"}),
                LocalDateTime{2002, 1, 7, 10, 15, 6}},
               {"F/2", samples::BuildSmsBytes({samples::Direction::Sent, "0171", "Ja"}),
                LocalDateTime{2002, 1, 6, 9, 0, 0}}});
    PutSettings("DirEdit_Text=" + mail + "\r\n");
    auto form = Start();
    // Shown as well as it can be: the byte that is no UTF-8 as a replacement mark.
    QCOMPARE(
        form->findChild<DirectoryEdit*>("DirEdit")->text(),
        QString::fromStdString(folder_->path().string()) + QString::fromUtf8("/M\uFFFDll/Mail"));
    form->SMSBtnClick();
    form->CBA1Click();
    QCOMPARE(dialogs_.messages, QStringList());
    QCOMPARE(form->findChild<QLabel*>("SMSListCaption")->text(), QString("2 SMS"));
    End(form);
    QCOMPARE(Ini().ReadString("Settings", "DirEdit_Text"), std::optional<std::string>(mail));

    // Once the person edits the field, the text is the path.
    form = Start();
    form->findChild<DirectoryEdit*>("DirEdit")->setText("/home/anna/Mail");
    End(form);
    QCOMPARE(Ini().ReadString("Settings", "DirEdit_Text"),
             std::optional<std::string>("/home/anna/Mail"));
  }

  // The window, the panel and the sort read an option number alike.
  void aSignedOptionNumberIsTheSameOptionEverywhere() {
    PutSettings("SortOptionLabel_Caption=+0\r\nExportOptionLabel_Caption=+3\r\n");
    auto form = Start();
    QCOMPARE(dialogs_.errors, QStringList());
    QCOMPARE(form->SortOption(), 0);
    QCOMPARE(form->ExportOption(), 3);
    End(form);
  }

  // A save that cannot write names the file in its report, at the close and again when the
  // window goes.
  void aFailedSaveNamesTheFile() {
    auto form = Start();
    std::filesystem::create_directories(IniPath() / "in the way");
    End(form);
    QCOMPARE(dialogs_.errors.size(), 2);
    QVERIFY2(dialogs_.errors[0].contains(QString::fromStdString(IniPath().string())),
             qPrintable(dialogs_.errors[0]));
  }
};

}  // namespace mervatil

QTEST_MAIN(mervatil::SettingsWindowTest)
#include "settings_window_test.moc"
