#pragma once

#include <string>

#include "platform/errors.h"

namespace mervatil {

// The errno value that says what a Windows error code says, so that an IoError reads the same
// on both systems ("No such file or directory"); EIO for codes without a counterpart.
int ErrnoOfWindowsError(unsigned long code);

// The IoError of GetLastError(), naming the file.
IoError LastIoError(const std::string& name);

}  // namespace mervatil
