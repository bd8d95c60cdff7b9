#include "platform/ui/FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace lab {

QString findFileIgnoringCase(const QString& dir, const QString& fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String(".") ||
        fileName == QLatin1String(".."))
        return QString();
    const QDir folder(dir.isEmpty() ? QStringLiteral(".") : dir);
    const QString exact = folder.filePath(fileName);
    if (QFileInfo(exact).isFile()) return exact;
    // Compared one by one: a name filter would read '*', '?' and '[' as wildcards.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(fileName, Qt::CaseInsensitive) == 0) return folder.filePath(e);
    return QString();
}

QString findFileIgnoringCase(const QString& path) {
    const QFileInfo info(path);
    return findFileIgnoringCase(info.path(), info.fileName());
}

QString assetFolderFor(const QString& binaryDir, const QString& programName) {
    if (!programName.isEmpty() && !programName.contains(QLatin1Char('/')) && programName != QLatin1String(".") &&
        programName != QLatin1String("..")) {
        const QString installed =
            QDir::cleanPath(binaryDir + QStringLiteral("/../../share/radio-trainers/") + programName);
        if (QFileInfo(installed).isDir()) return installed;
    }
    return binaryDir;
}

}  // namespace lab
