#include "shell/text_conversion.h"

#include <QFile>

#include "platform/codepage.h"

namespace mervatil {

QString FromCp1252(const std::string& bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}

std::string ToCp1252(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

QString FromNativePath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToNativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace mervatil
