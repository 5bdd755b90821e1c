// Writes the program's icon for a desktop's icon theme: PNG files in the usual sizes and an SVG,
// all painted by the code that draws the icon in the window.
//
//   render-app-icon FOLDER NAME
//
// gives FOLDER/hicolor/<n>x<n>/apps/NAME.png and FOLDER/hicolor/scalable/apps/NAME.svg.

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>

#include "shell/artwork/artwork.h"
#include "shell/artwork/artwork_painting.h"

namespace {

bool Fail(const QString& what) {
  QTextStream(stderr) << "render-app-icon: " << what << "\n";
  return false;
}

bool WritePng(const QDir& folder, const QString& name, int size) {
  const QString sub = QStringLiteral("hicolor/%1x%1/apps").arg(size);
  if (!folder.mkpath(sub)) return Fail(QStringLiteral("cannot make ") + folder.filePath(sub));
  const QString path = folder.filePath(sub + QLatin1Char('/') + name + QStringLiteral(".png"));
  if (!mervatil::ApplicationIconImage(size).save(path)) return Fail("cannot write " + path);
  return true;
}

bool WriteSvg(const QDir& folder, const QString& name) {
  const QString sub = QStringLiteral("hicolor/scalable/apps");
  if (!folder.mkpath(sub)) return Fail(QStringLiteral("cannot make ") + folder.filePath(sub));
  const QString path = folder.filePath(sub + QLatin1Char('/') + name + QStringLiteral(".svg"));
  // Drawn at 256 units, the size of the largest PNG; shapes only, which scale to any size.
  constexpr int kUnits = 256;
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kUnits, kUnits));
  svg.setViewBox(QRect(0, 0, kUnits, kUnits));
  svg.setTitle(name);
  QPainter painter;
  if (!painter.begin(&svg)) return Fail("cannot write " + path);
  painter.setRenderHint(QPainter::Antialiasing);
  mervatil::PaintApplicationIcon(painter, kUnits);
  return painter.end() || Fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    QTextStream(stderr) << "usage: render-app-icon FOLDER NAME\n";
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]);
  bool ok = WriteSvg(folder, name);
  for (int size : {16, 32, 48, 64, 128, 256}) ok = WritePng(folder, name, size) && ok;
  return ok ? 0 : 1;
}
