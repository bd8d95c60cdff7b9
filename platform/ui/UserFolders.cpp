#include "platform/ui/UserFolders.h"

#include <QCoreApplication>
#include <QDir>

namespace lab {

namespace {
QString ensured(const QString& path) {
    QDir().mkpath(path);  // a failure shows in the write that follows
    return path;
}
}  // namespace

QString userDataDirFor(const QString& programName) {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(base + QStringLiteral("/radio-trainers/") + programName);
}

QString userDataDir() { return ensured(userDataDirFor(QCoreApplication::applicationName())); }

QString reportsDir() { return ensured(userDataDir() + QStringLiteral("/Отчеты")); }

QString picturesDir() { return ensured(userDataDir() + QStringLiteral("/Рисунки")); }

}  // namespace lab
