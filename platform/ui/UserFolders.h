#pragma once
// The per-user folder where a program writes what it once wrote into its own
// folder (report records, saved pictures).  Every function creates the folder
// chain on demand; the path is returned even when it could not be created, so
// that the write that follows fails and is reported there.
#include <QString>

namespace lab {

// $XDG_DATA_HOME/radio-trainers/<programName> (an unset or relative
// XDG_DATA_HOME means ~/.local/share); programName is the application name
// set by initApplication.
QString userDataDir();

// userDataDir()/"Отчеты": report record files.
QString reportsDir();

// userDataDir()/"Рисунки": saved pictures, one subfolder per group.
QString picturesDir();

// The same path for any program name, without creating anything.
QString userDataDirFor(const QString& programName);

}  // namespace lab
