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

bool IsInstallFolder(const QString& folder) {
#ifdef MERVATIL_INSTALL_BINDIR
  // Also for root, who may write anywhere: nothing of the user's belongs in the system's folders.
  return QFileInfo(folder).canonicalFilePath() ==
         QFileInfo(QStringLiteral(MERVATIL_INSTALL_BINDIR)).canonicalFilePath();
#else
  (void)folder;
  return false;
#endif
}

}  // namespace

FileLocations FileLocations::Portable(const QString& programFolder) {
  const QString folder = WithSlash(programFolder);
  return {folder, folder, true};
}

FileLocations FileLocations::UserFolders() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(data);
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const bool haveDocuments = !documents.isEmpty() && QFileInfo(documents).isDir();
  return {WithSlash(data), WithSlash(haveDocuments ? documents : data), false};
}

FileLocations FileLocations::ForProgram(const QString& programFolder) {
  if (FolderWritable(programFolder) && !IsInstallFolder(programFolder))
    return Portable(programFolder);
  return UserFolders();
}

QString ExportFolderNote(const FileLocations& locations) {
  if (locations.portable) return QString();
  QString folder = QDir::cleanPath(locations.exportFolder);
  const QString home = QDir::cleanPath(QDir::homePath());
  if (folder == home || folder.startsWith(home + QLatin1Char('/')))
    folder = QLatin1Char('~') + folder.mid(home.size());
  return QStringLiteral("Exports go to ") + folder;
}

bool FolderWritable(const QString& folder) {
  const QFileInfo info(folder);
  // The mode bits count too: root may write anywhere, yet a folder made read-only is meant so.
  constexpr auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  return info.isDir() && info.isWritable() && (info.permissions() & anyWrite);
}

}  // namespace mervatil
