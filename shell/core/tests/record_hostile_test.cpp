// Record files against what a hostile folder holds: FIFOs, devices and
// folders in a report's place, huge reports, a file-size limit, and the
// temporaries of saves that were killed.
#include "shell/core/RecordFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs body in a child process that an alarm ends after `seconds`; the
// child's exit code, or 128 + the signal that ended it.
int inChild(const std::function<int()>& body, unsigned seconds = 10)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGALRM, SIG_DFL);
        ::alarm(seconds);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

int code(lab::RecordFileStatus s) { return static_cast<int>(s); }

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("record_hostile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    static void put(const std::string& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    static std::string contents(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    fs::path dir;
};

// A FIFO with no writer, a device and a folder named like a report are
// refused at once by the reader and the writer; the FIFO stays a FIFO.
TEST_F(HostileFiles, OnlyRegularFilesAreReadOrReplaced)
{
    ASSERT_EQ(::mkfifo(path("fifo.pes").c_str(), 0600), 0);
    fs::create_directories(path("folder.pes"));
    ::symlink("/dev/zero", path("zero.pes").c_str());
    for (const std::string& p : {path("fifo.pes"), path("folder.pes"), path("zero.pes"), std::string("/dev/null")}) {
        const int read = inChild([&] {
            std::string out = "kept";
            const auto s = lab::readRecordFile(p, 100, out);
            return out == "kept" ? code(s) : 100;
        });
        EXPECT_EQ(read, code(lab::RecordFileStatus::Foreign)) << p;
        if (p.starts_with("/dev/")) continue;
        const int written = inChild([&] { return code(lab::writeRecordFile(p, std::string(100, 'n'))); });
        EXPECT_EQ(written, code(lab::RecordFileStatus::Foreign)) << p;
    }
    EXPECT_TRUE(fs::is_fifo(path("fifo.pes")));
    EXPECT_TRUE(fs::is_directory(path("folder.pes")));
    EXPECT_EQ(entries(), (std::vector<std::string>{"fifo.pes", "folder.pes", "zero.pes"}));  // no temporary
}

// Saving over a long report keeps its tail without holding it in memory.
TEST_F(HostileFiles, LongTailIsCopiedNotHeld)
{
    constexpr std::size_t kTail = 48u << 20;
    std::string tail(kTail, '\0');
    for (std::size_t i = 0; i < tail.size(); i += 4096) tail[i] = static_cast<char>(i / 4096);
    put(path("big.pes"), std::string(100, 'o') + tail);
    const std::string record(100, 'n');
    const int grown = inChild([&] {
        rusage before {}, after {};
        ::getrusage(RUSAGE_SELF, &before);
        if (lab::writeRecordFile(path("big.pes"), record) != lab::RecordFileStatus::Ok) return 200;
        ::getrusage(RUSAGE_SELF, &after);
        return static_cast<int>(std::min<long>((after.ru_maxrss - before.ru_maxrss) / 1024, 199));  // MiB
    }, 60);
    EXPECT_LT(grown, 16) << "MiB more resident during the save";
    tail.resize(0);
    const std::string back = contents(path("big.pes"));
    ASSERT_EQ(back.size(), 100 + kTail);
    EXPECT_EQ(back.substr(0, 100), record);
    for (std::size_t i = 0; i < kTail; i += 4096) ASSERT_EQ(back[100 + i], static_cast<char>(i / 4096)) << i;
}

// Beyond the file-size limit the save fails with its status instead of the
// program being ended by SIGXFSZ, and leaves nothing behind.
TEST_F(HostileFiles, FileSizeLimitFailsTheSaveNotTheProgram)
{
    put(path("old.pes"), std::string(10, 'o'));
    const int result = inChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit lim {};
        lim.rlim_cur = lim.rlim_max = 64;
        if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) return 201;
        return code(lab::writeRecordFile(path("old.pes"), std::string(100, 'n')));
    });
    EXPECT_EQ(result, code(lab::RecordFileStatus::WriteFailed));
    EXPECT_EQ(contents(path("old.pes")), std::string(10, 'o'));
    EXPECT_EQ(entries(), std::vector<std::string>{"old.pes"});
}

// Only old, unlocked temporaries of this user's saves are removed, and only
// names of that exact pattern.
TEST_F(HostileFiles, LeftoversOfKilledSavesAreRemovedAtTheNextSave)
{
    const auto age = [&](const std::string& name) {
        const timespec times[2] = {{std::time(nullptr) - 7200, 0}, {std::time(nullptr) - 7200, 0}};
        ::utimensat(AT_FDCWD, path(name).c_str(), times, AT_SYMLINK_NOFOLLOW);
    };
    for (const char* name : {"a.pes.tmp-AbC123", "locked.pes.tmp-Lck001", "fresh.pes.tmp-Frs001",
                             "notes.txt.tmp-AbC123", "b.pes.tmp-abc", "b.pes.tmp-abc1234", "c.pes.tmp-ab.c12"})
        put(path(name), "left");
    fs::create_directories(path("d.pes.tmp-Dir001"));
    ::symlink("a.pes.tmp-AbC123", path("link.pes.tmp-Lnk001").c_str());
    for (const char* name : {"a.pes.tmp-AbC123", "locked.pes.tmp-Lck001", "notes.txt.tmp-AbC123", "b.pes.tmp-abc",
                             "b.pes.tmp-abc1234", "c.pes.tmp-ab.c12", "d.pes.tmp-Dir001", "link.pes.tmp-Lnk001"})
        age(name);
    // A save in progress elsewhere holds its temporary locked.
    const int live = ::open(path("locked.pes.tmp-Lck001").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    ASSERT_EQ(lab::writeRecordFile(path("new.pes"), std::string(100, 'n')), lab::RecordFileStatus::Ok);
    ::close(live);
    EXPECT_EQ(entries(), (std::vector<std::string>{"b.pes.tmp-abc", "b.pes.tmp-abc1234", "c.pes.tmp-ab.c12",
                                                   "d.pes.tmp-Dir001", "fresh.pes.tmp-Frs001", "link.pes.tmp-Lnk001",
                                                   "locked.pes.tmp-Lck001", "new.pes", "notes.txt.tmp-AbC123"}));
}

}  // namespace
