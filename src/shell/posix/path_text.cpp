#include <QFile>

#include "shell/text_conversion.h"

namespace mervatil {

// Names are bytes; QFile reads them in the locale's encoding, as every other program does.
QString FromPathText(const std::string& text) {
  return QFile::decodeName(QByteArray::fromStdString(text));
}

std::string ToPathText(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace mervatil
