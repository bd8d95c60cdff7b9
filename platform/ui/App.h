#pragma once
// Program start-up shared by every program of the suite, and where the
// shipped assets (sounds, help pages, pictures) lie: beside the binary in
// the build tree, under share/radio-trainers/<program>/ when installed.
#include <QString>

class QApplication;

namespace lab {

// Names the program: programName (the folder name of its assets and of its
// per-user folder, e.g. "frontend") becomes the application name, and
// displayTitle the display name, which is the default title of every
// message box.  Also maps the old form fonts to installed ones.
void initApplication(QApplication& app, const QString& programName, const QString& displayTitle);

// The folder of the program's assets (assetFolderFor the running binary's
// folder and the application name).
QString programDir();

// A path in that folder: assetPath("Звуки/click.WAV").
QString assetPath(const QString& relative);

}  // namespace lab
