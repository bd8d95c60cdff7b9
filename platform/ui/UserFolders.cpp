/*
 * Works out the per-user folders from the environment and the password database, and finds out in
 * words why a folder cannot be written. The functions that take their inputs as arguments hold the
 * rules; the others feed them real values. An empty path stands for "no folder" and is handed on
 * from step to step. folderWriteProblem is separate from this: it walks a given path, creates what
 * is missing and tries a real write.
 */
#include "platform/ui/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace lab {

namespace {
QString ensured(const QString& path) {
    if (!path.isEmpty()) QDir().mkpath(path);  // a failure shows in the write that follows
    return path;
}

// An empty folder must stay empty: joined with the name it would turn into "/name", a path in the
// root folder.
QString below(const QString& folder, const QString& name) {
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

QString passwordDatabaseHome() {
    // sysconf gives -1 when the system names no size; 16384 is then the first try.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(static_cast<std::size_t>(size > 0 ? size : 16384));
    for (;;) {
        passwd entry {};
        passwd* found = nullptr;
        const int err = ::getpwuid_r(::geteuid(), &entry, buf.data(), buf.size(), &found);
        // ERANGE means the entry did not fit. The buffer doubles until it holds 1 MiB (six times
        // from 16384); after that the error counts as no entry.
        if (err == ERANGE && buf.size() < (1u << 20)) {
            buf.resize(buf.size() * 2);
            continue;
        }
        if (err != 0 || !found || !found->pw_dir) return QString();
        // pw_dir points into buf, so the text is copied into a QString before the buffer goes.
        return QString::fromLocal8Bit(found->pw_dir);
    }
}
}  // namespace

QString homeDirFrom(const QString& homeVariable, const QString& passwordDatabaseHome) {
    for (const QString& h : {homeVariable, passwordDatabaseHome})
        if (!h.isEmpty() && QDir::isAbsolutePath(h)) return QDir::cleanPath(h);
    return QString();
}

QString userHomeDir() {
    const QString home = homeDirFrom(qEnvironmentVariable("HOME"), QString());
    return home.isEmpty() ? homeDirFrom(QString(), passwordDatabaseHome()) : home;
}

QString userDataDirIn(const QString& xdgDataHome, const QString& home, const QString& programName) {
    QString base = xdgDataHome;
    // With no usable xdgDataHome, home "/home/u" and program "p" give
    // "/home/u/.local/share/radio-trainers/p".
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        if (home.isEmpty()) return QString();
        base = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(base + QStringLiteral("/radio-trainers/") + programName);
}

QString userDataDirFor(const QString& programName) {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // The password database is asked only when it is needed.
    const bool xdgUsable = !xdg.isEmpty() && QDir::isAbsolutePath(xdg);
    // The empty home does no harm here, since userDataDirIn looks at home only when xdg is
    // unusable.
    return userDataDirIn(xdg, xdgUsable ? QString() : userHomeDir(), programName);
}

QString userDataDir() { return ensured(userDataDirFor(QCoreApplication::applicationName())); }

QString reportsDir() { return ensured(below(userDataDir(), QStringLiteral("Отчеты"))); }

QString picturesDir() { return ensured(below(userDataDir(), QStringLiteral("Рисунки"))); }

QString folderErrorReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("нет прав на запись");
    case EROFS: return QStringLiteral("диск доступен только для чтения");
    case ENOSPC: return QStringLiteral("на диске нет места");
    case EDQUOT: return QStringLiteral("исчерпана дисковая квота");
    case ENOTDIR:
    case EEXIST: return QStringLiteral("на месте папки находится файл");
    case ENAMETOOLONG: return QStringLiteral("слишком длинный путь");
    case EIO: return QStringLiteral("ошибка чтения или записи диска");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

namespace {
QString quoted(const QByteArray& path) {
    return QStringLiteral("«") + QString::fromLocal8Bit(path) + QStringLiteral("»");
}

// Returns 0 or the errno value. write may take fewer bytes than asked, so the loop goes on from
// done; an interrupted call is simply repeated.
int writeProbe(int fd) {
    const std::vector<char> block(4096, '\0');
    std::size_t done = 0;
    while (done < block.size()) {
        const ssize_t n = ::write(fd, block.data() + done, block.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    // A full disk may show only when the data go to it.
    return ::fsync(fd) == 0 ? 0 : errno;
}
}  // namespace

QString folderWriteProblem(const QString& folder) { return folderWriteProblem(folder, writeProbe); }

QString folderWriteProblem(const QString& folder, const ProbeWrite& write) {
    if (folder.isEmpty()) return QStringLiteral("у пользователя нет домашней папки");
    // The loop below needs an absolute, cleaned path: a doubled slash or ".." would give it parts
    // that are not real steps of the chain.
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QDir(folder).absolutePath()));
    // The chain, folder by folder, so that the reason names the one at fault.
    for (qsizetype end = 1; end <= path.size(); ++end) {
        // Stops only at the end of a part: "/home/u" is checked as "/home" and then "/home/u".
        if (end < path.size() && path[end] != '/') continue;
        const QByteArray part = path.left(end);
        struct stat st {};
        if (::stat(part.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return QStringLiteral("на месте папки %1 находится файл").arg(quoted(part));
            continue;
        }
        if (errno != ENOENT) return folderErrorReason(errno) + QStringLiteral(" (%1)").arg(quoted(part));
        // EEXIST is let pass because another process may have created the folder since the stat.
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST) {
            // errno is saved first, as the calls that build the message may change it.
            const int e = errno;
            // For "/data" the last slash is at 0; qMax keeps one character, so the parent is "/"
            // and not empty.
            const QByteArray parent = part.left(qMax<qsizetype>(1, part.lastIndexOf('/')));
            if (e == EACCES || e == EPERM)
                return QStringLiteral("нет прав на запись в папку %1").arg(quoted(parent));
            return folderErrorReason(e) + QStringLiteral(" (%1)").arg(quoted(part));
        }
    }
    // The process number keeps the probes of two running programs apart, and O_EXCL refuses a name
    // that already exists instead of opening that file.
    const QByteArray probe = path + "/.probe-" + QByteArray::number(qint64(::getpid()));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int e = errno;
        if (e == EACCES || e == EPERM) return QStringLiteral("нет прав на запись в папку %1").arg(quoted(path));
        return folderErrorReason(e);
    }
    // With an empty write function, creating the file is the whole test. The result is kept so
    // that the file is closed and removed after a failed write too.
    const int e = write ? write(fd) : 0;
    ::close(fd);
    ::unlink(probe.constData());
    return e == 0 ? QString() : folderErrorReason(e);
}

}  // namespace lab
