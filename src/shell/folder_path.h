#pragma once

#include <QString>
#include <string>

namespace mervatil {

class DirectoryEdit;

// The Mail folder field holds a path in the system's own bytes. A path that is no valid text in
// the system's encoding is shown as well as it can be (a replacement mark for what cannot be
// shown) while its bytes stay exactly as given, until the person edits the field: from then on
// the text typed is the path.
void SetFolderPath(DirectoryEdit& field, const std::string& path);
std::string FolderPath(const DirectoryEdit& field);

// A path for showing in full in a narrow box: native separators, each followed by a zero-width
// space, so that the text may wrap after any of them.
QString BreakablePath(const QString& path);

}  // namespace mervatil
