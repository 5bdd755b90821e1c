#include "shell/file_locations.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace mervatil {
namespace {

QString WithSlash(const QString& folder) {
  QString path = QDir(folder).absolutePath();
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  return path;
}

// An installed program lies in the bin folder of an install prefix whose share folder has one of
// its own (placed there by the install rules and the package). The write bit decides nothing: root
// may write anywhere, and a portable copy on a read-only medium is still portable.
bool IsInstallFolder(const QString& folder) {
  const QDir bin(folder);
  return bin.dirName() == QLatin1String("bin") &&
         QFileInfo(bin.filePath(QStringLiteral("../share/mervatil"))).isDir();
}

}  // namespace

FileLocations FileLocations::Portable(const QString& programFolder) {
  const QString folder = WithSlash(programFolder);
  return {folder, folder, true};
}

FileLocations FileLocations::UserFolders() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(data);
  // Created when missing: exports that went to the data folder once and to the documents folder
  // later would split one archive between two places.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const bool haveDocuments = !documents.isEmpty() && QDir().mkpath(documents);
  return {WithSlash(data), WithSlash(haveDocuments ? documents : data), false};
}

FileLocations FileLocations::ForProgram(const QString& programFolder) {
  return IsInstallFolder(programFolder) ? UserFolders() : Portable(programFolder);
}

}  // namespace mervatil
