// The tests save pictures and clear the pictures folder between cases: they
// do it in a home of their own, made for the run and removed after it, never
// in the user's real per-user folder (whatever HOME or XDG_DATA_HOME say).
#include "platform/ui/UserFolders.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct OwnHome {
    QTemporaryDir dir;
    OwnHome() {
        if (!dir.isValid()) std::abort();  // no safe place: better no run at all
        qputenv("HOME", dir.path().toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
    }
};

// Before main, so every path the run computes lies inside it.
const OwnHome ownHome;

TEST(OwnHome, ThePicturesFolderLiesInTheRunsOwnHome) {
    QCoreApplication::setApplicationName(QStringLiteral("hissbench"));
    EXPECT_TRUE(lab::picturesDir().startsWith(ownHome.dir.path() + QLatin1Char('/'))) << lab::picturesDir().toStdString();
}

}  // namespace
