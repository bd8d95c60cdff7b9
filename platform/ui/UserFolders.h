#pragma once
// The per-user folder where a program writes what it once wrote into its own
// folder (report records, saved pictures).  Every function creates the folder
// chain on demand; the path is returned even when it could not be created, so
// that the write that follows fails and is reported there.  A user without a
// home folder (no HOME and no entry in the password database) and without an
// absolute XDG_DATA_HOME has no per-user folder: the functions then give an
// empty path, and nothing is written anywhere else.
#include <QString>

#include <functional>

namespace lab {

// The user's home: HOME when it is an absolute path, else the home of the
// password database's entry for the user; empty when neither gives one.
QString userHomeDir();
// The same rule over given values (tests).
QString homeDirFrom(const QString& homeVariable, const QString& passwordDatabaseHome);

// $XDG_DATA_HOME/radio-trainers/<programName> (an unset or relative
// XDG_DATA_HOME means <home>/.local/share); programName is the application
// name set by initApplication.  Empty without a home.
QString userDataDir();

// userDataDir()/"Отчеты": report record files.  Empty without a home.
QString reportsDir();

// userDataDir()/"Рисунки": saved pictures, one subfolder per group.  Empty
// without a home.
QString picturesDir();

// The same path for any program name, without creating anything.
QString userDataDirFor(const QString& programName);
// The same rule over given values (tests): empty when xdgDataHome is not
// absolute and home is empty.
QString userDataDirIn(const QString& xdgDataHome, const QString& home, const QString& programName);

// Why nothing can be saved into `folder`: the folder chain is created on the
// way and a small probe file written, flushed to the disk and removed.  An
// empty text when that works; else the reason in a few Russian words ("нет
// прав на запись", "на диске нет места", "на месте папки … файл", …).
QString folderWriteProblem(const QString& folder);
// The same with the probe's write given: it writes into the open file and
// returns 0 or an errno value (tests: a full disk).
using ProbeWrite = std::function<int(int fd)>;
QString folderWriteProblem(const QString& folder, const ProbeWrite& write);
// The reason for an errno value, as folderWriteProblem words it.
QString folderErrorReason(int error);

}  // namespace lab
