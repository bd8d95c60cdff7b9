#include "platform/ui/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

namespace lab {

QString findFileIgnoringCase(const QString& dir, const QString& fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String(".") ||
        fileName == QLatin1String(".."))
        return QString();
    const QDir folder(dir.isEmpty() ? QStringLiteral(".") : dir);
    const QString exact = folder.filePath(fileName);
    if (QFileInfo(exact).isFile()) return exact;
    // Compared one by one: a name filter would read '*', '?' and '[' as
    // wildcards.  The folder's names are read as they are and only those that
    // match are looked at on disk; of several spellings the first in name
    // order wins.
    DIR* d = ::opendir(QFile::encodeName(folder.path()).constData());
    if (!d) return QString();
    QString best;
    while (const dirent* entry = ::readdir(d)) {
        const QString e = QFile::decodeName(entry->d_name);
        if (e.compare(fileName, Qt::CaseInsensitive) != 0) continue;
        if (!best.isEmpty() && e.compare(best, Qt::CaseSensitive) >= 0) continue;
        struct stat st;
        if (::stat(QFile::encodeName(folder.filePath(e)).constData(), &st) == 0 && S_ISREG(st.st_mode)) best = e;
    }
    ::closedir(d);
    return best.isEmpty() ? QString() : folder.filePath(best);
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
