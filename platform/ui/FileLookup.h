#pragma once
// File names written for a case-blind file system ("Click.wav" for
// "click.WAV", "Hand.ico" for "hand.ico") found on a case-sensitive one.
#include <QString>

namespace lab {

// The path of the file in dir whose name equals fileName, letter case
// aside: the exact name when it exists, otherwise the first match in
// alphabetical order.  Empty when no file matches, or when fileName is empty
// or names a path rather than one file (a separator, "." or "..").
QString findFileIgnoringCase(const QString& dir, const QString& fileName);

// The same for a whole path: its folder as given, its file name letter case
// aside.  Empty when no file matches.
QString findFileIgnoringCase(const QString& path);

// The folder of a program's shipped assets, given the folder of its binary:
// ../../share/radio-trainers/<programName> from it when that folder exists
// (an installed suite: binaries in <prefix>/lib/radio-trainers/), otherwise
// the binary's own folder (the build tree, where the assets are copied
// beside it).  A missing folder is not an error: every file is then missing.
QString assetFolderFor(const QString& binaryDir, const QString& programName);

}  // namespace lab
