/*
 * Keeps a folder field's exact path bytes beside its shown text as two dynamic properties, and
 * makes paths wrappable for display.
 */
#include "shell/folder_path.h"

#include <QByteArray>
#include <QDir>
#include <QVariant>

#include "shell/text_conversion.h"
#include "shell/widgets/directory_edit.h"

namespace mervatil {
namespace {

constexpr const char* kBytes = "mervatilPathBytes";
constexpr const char* kShown = "mervatilPathShown";

}  // namespace

void SetFolderPath(DirectoryEdit& field, const std::string& path) {
  const QString shown = FromPathText(path);
  field.setText(shown);
  field.setProperty(kBytes, QByteArray::fromStdString(path));
  field.setProperty(kShown, shown);
}

std::string FolderPath(const DirectoryEdit& field) {
  const QVariant shown = field.property(kShown);
  // The stored bytes count only while the field still shows the text they were set with. Any edit
  // makes the typed text the path.
  if (shown.isValid() && shown.toString() == field.text()) {
    return field.property(kBytes).toByteArray().toStdString();
  }
  return ToPathText(field.text());
}

QString BreakablePath(const QString& path) {
  QString breakable = QDir::toNativeSeparators(path);
  breakable.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
  return breakable;
}

}  // namespace mervatil
