/*
 * Checks that under a doubled scale factor the window keeps its 640 by 264 size in
 * device-independent pixels while each label's picture carries a pixel ratio of two. The test
 * writes a one-message Mail tree, points the window at it, opens the SMS list and selects its
 * first row, then gathers every label that holds a picture.
 */
#include <QLabel>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "fake_dialogs.h"
#include "mail_builder.h"
#include "mail_tree.h"
#include "shell/brick_form.h"
#include "shell/widgets/directory_edit.h"
#include "temp_folder.h"

namespace mervatil {

// The window on a screen of twice the density (QT_SCALE_FACTOR=2, set by the test's run):
// the pictures carry twice the pixels; the window keeps its size in device-independent pixels.
class HighDensityTest : public QObject {
  Q_OBJECT

 private slots:
  void picturesArePaintedAtTheScreensPixelRatio() {
    // The ratio is compared exactly below, so any other run skips instead of failing.
    if (qApp->devicePixelRatio() != 2.0) QSKIP("needs QT_SCALE_FACTOR=2");
    testing::TempFolder program;
    testing::TempFolder mail;
    samples::WriteMailTree(
        mail.path() / "Mail",
        {{"F/1", samples::BuildSmsBytes({samples::Direction::Received, "+49111", "Hallo"}),
          LocalDateTime{2002, 1, 7, 10, 15, 6}}});
    testing::FakeDialogs dialogs;
    TBrickForm form(QString::fromStdString(program.path().string()), dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), QSize(640, 264));

    form.findChild<DirectoryEdit*>(QStringLiteral("DirEdit"))
        ->setText(QString::fromStdString((mail.path() / "Mail").string()));
    form.SMSBtnClick();
    form.CBA1Click();
    auto* list = form.findChild<QTreeView*>(QStringLiteral("SMSList"));
    list->setCurrentIndex(list->model()->index(0, 0));

    QStringList pictures;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
      const QPixmap picture = label->pixmap();
      if (picture.isNull()) continue;
      pictures << label->objectName();
      QVERIFY2(picture.devicePixelRatio() == 2.0, qPrintable(label->objectName()));
    }
    // The loop above only checks labels that hold a picture, so each named label must be among
    // them, or a missing one would go unnoticed.
    for (const char* name : {"Image1", "SMSIcon", "AboutIcon", "NumIcon", "SetupIcon", "LeftIcon",
                             "AboutImage", "SetupImage", "SMSkindImage"})
      QVERIFY2(pictures.contains(QString::fromLatin1(name)), name);
    form.GlassButton2Click();
  }
};

}  // namespace mervatil

QTEST_MAIN(mervatil::HighDensityTest)
#include "high_density_test.moc"
