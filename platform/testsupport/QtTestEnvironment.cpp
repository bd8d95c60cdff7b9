// Linked into every test executable that drives forms: one QApplication for
// the whole run, on the offscreen platform unless another one is asked for
// (its screen 1920 × 1200, larger than every form: a form meets a smaller
// screen only where a test gives it one), and a home folder of the run's own.  Forms save pictures and reports and
// tests clear those folders between cases: that happens in a temporary home
// made for the run and removed after it, never in the user's real per-user
// folders, whatever HOME or XDG_DATA_HOME say.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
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

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (QApplication::instance()) return;
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isEmpty() || platform == "offscreen") {
            const QString config = ownHome.dir.filePath(QStringLiteral("offscreen.json"));
            QFile f(config);
            if (f.open(QIODevice::WriteOnly))
                f.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, "screens": [)"
                        R"({"name": "OffscreenScreen", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                        R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            f.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        }
        static int argc = 1;
        static char name[] = "lab-tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {}  // the application lives until exit
private:
    QApplication* app_ = nullptr;
};
const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
}  // namespace
