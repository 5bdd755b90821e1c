#pragma once

#include <QString>

namespace mervatil {

// Where the program keeps the files it writes. A copied or unpacked program (a portable copy, a
// build) keeps them all beside itself, so it can be carried around on a stick; an installed
// program never writes into its bin folder and keeps them in the user's own folders instead.
struct FileLocations {
  // The settings file, the import log and the history file; ends with '/'.
  QString dataFolder;
  // The export files; ends with '/'.
  QString exportFolder;
  // True when both are the program's own folder.
  bool portable = true;

  // Everything in programFolder.
  static FileLocations Portable(const QString& programFolder);
  // The user's data folder and documents folder, both created when missing; the data folder
  // takes the exports too when there can be no documents folder. Needs the application name set.
  static FileLocations UserFolders();
  // The choice made once at start-up: UserFolders for a program that lies in the bin folder of an
  // install prefix (a "share/mervatil" folder beside it), Portable for any other.
  static FileLocations ForProgram(const QString& programFolder);
};

}  // namespace mervatil
