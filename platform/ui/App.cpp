#include "platform/ui/App.h"

#include "platform/ui/FileLookup.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/QtTranslations.h"

#include <QApplication>
#include <QDir>

namespace lab {

void initApplication(QApplication& app, const QString& programName, const QString& displayTitle) {
    app.setApplicationName(programName);
    // Not Qt's display name: Qt appends that to every window title, and the
    // forms and message boxes must show their captions exactly.
    setDefaultMessageTitle(displayTitle);
    installFontSubstitutions();
    installQtRussianTexts(app);  // Qt's own dialog texts in Russian too
}

QString programDir() {
    return assetFolderFor(QCoreApplication::applicationDirPath(), QCoreApplication::applicationName());
}

QString assetPath(const QString& relative) { return QDir(programDir()).filePath(relative); }

}  // namespace lab
