#include "platform/ui/App.h"

#include <QApplication>
#include <QDir>

#if __has_include("platform/ui/Fonts.h")
#include "platform/ui/Fonts.h"
#define LAB_HAVE_FONTS 1
#endif

namespace lab {

void initApplication(QApplication& app, const QString& programName, const QString& displayTitle) {
    app.setApplicationName(programName);
    app.setApplicationDisplayName(displayTitle);
#ifdef LAB_HAVE_FONTS
    installFontSubstitutions();
#endif
}

QString programDir() { return QCoreApplication::applicationDirPath(); }

QString assetPath(const QString& relative) { return QDir(programDir()).filePath(relative); }

}  // namespace lab
