#include "platform/ui/UserFolders.h"

#include <QCoreApplication>
#include <QDir>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace lab {

namespace {
QString ensured(const QString& path) {
    if (!path.isEmpty()) QDir().mkpath(path);  // a failure shows in the write that follows
    return path;
}

QString below(const QString& folder, const QString& name) {
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

QString passwordDatabaseHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(static_cast<std::size_t>(size > 0 ? size : 16384));
    for (;;) {
        passwd entry {};
        passwd* found = nullptr;
        const int err = ::getpwuid_r(::geteuid(), &entry, buf.data(), buf.size(), &found);
        if (err == ERANGE && buf.size() < (1u << 20)) {
            buf.resize(buf.size() * 2);
            continue;
        }
        if (err != 0 || !found || !found->pw_dir) return QString();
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
    return userDataDirIn(xdg, xdgUsable ? QString() : userHomeDir(), programName);
}

QString userDataDir() { return ensured(userDataDirFor(QCoreApplication::applicationName())); }

QString reportsDir() { return ensured(below(userDataDir(), QStringLiteral("Отчеты"))); }

QString picturesDir() { return ensured(below(userDataDir(), QStringLiteral("Рисунки"))); }

}  // namespace lab
