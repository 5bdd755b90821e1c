#include <QDir>

#include "shell/text_conversion.h"

namespace mervatil {

// UTF-8 both ways: QFile's encodeName would give the ANSI code page, which lacks most names.
QString FromPathText(const std::string& text) {
  return QString::fromStdString(text);
}

// With "\" between names, as the walk joins them and as the log shows them.
std::string ToPathText(const QString& path) {
  return QDir::toNativeSeparators(path).toStdString();
}

}  // namespace mervatil
