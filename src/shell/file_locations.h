#pragma once

#include <QString>

namespace mervatil {

// Where the program keeps the files it writes. A copied or unpacked program keeps them all
// beside itself, so it can be carried around on a stick; an installed program cannot write
// there and keeps them in the user's own folders instead.
struct FileLocations {
  // The settings file, the import log and the history file; ends with '/'.
  QString dataFolder;
  // The export files; ends with '/'.
  QString exportFolder;
  // True when both are the program's own folder.
  bool portable = true;

  // Everything in programFolder.
  static FileLocations Portable(const QString& programFolder);
  // The user's data folder (created when missing) and documents folder, or the data folder
  // where there is no documents folder. Needs the application name set.
  static FileLocations UserFolders();
  // The choice made once at start-up: Portable when the program may write into its folder and
  // it is not the folder the program was built to be installed into.
  static FileLocations ForProgram(const QString& programFolder);
};

// What the About page tells of where the exports go: nothing for a portable program, whose
// exports lie beside it, otherwise the folder, with the home folder as "~".
QString ExportFolderNote(const FileLocations& locations);

// Whether the program may create files in folder.
bool FolderWritable(const QString& folder);

}  // namespace mervatil
