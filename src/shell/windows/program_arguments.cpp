#include <QCoreApplication>
#include <QStringList>

#include "shell/command_line.h"

namespace mervatil {

// argv holds the ANSI code page's bytes; Qt reads the command line as UTF-16 and leaves out the
// options it took itself.
std::vector<std::string> ArgumentsLeftByQt(int, char**) {
  const QStringList arguments = QCoreApplication::arguments();
  std::vector<std::string> texts;
  for (qsizetype i = 1; i < arguments.size(); ++i) texts.push_back(arguments[i].toStdString());
  return texts;
}

}  // namespace mervatil
