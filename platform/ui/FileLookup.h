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

}  // namespace lab
