// Linked into every test executable that drives forms: one QApplication for
// the whole run, on the offscreen platform unless another one is asked for,
// and a home folder of the run's own.  Forms save pictures and reports and
// tests clear those folders between cases: that happens in a temporary home
// made for the run and removed after it, never in the user's real per-user
// folders, whatever HOME or XDG_DATA_HOME say.
#include <QApplication>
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
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
