#include "platform/ui/App.h"

#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QDir>

namespace lab {

void initApplication(QApplication& app, const QString& programName, const QString& displayTitle) {
    app.setApplicationName(programName);
    app.setApplicationDisplayName(displayTitle);
    installFontSubstitutions();
}

QString programDir() { return QCoreApplication::applicationDirPath(); }

QString assetPath(const QString& relative) { return QDir(programDir()).filePath(relative); }

}  // namespace lab
