#include "shell/core/RecordFile.h"

#include "platform/core/FileSizeLimit.h"
#include "shell/core/RecordLayout.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace lab {

namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool close()
    {
        int f = fd_;
        fd_ = -1;
        return f < 0 || ::close(f) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads into out until it holds `limit` bytes or the file ends; false when
// the file cannot be read.
bool readUpTo(int fd, std::size_t limit, std::string& out)
{
    char buf[65536];
    while (out.size() < limit) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - out.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

// Copies everything of `from` past `offset` to the end of `to`, a chunk at
// a time (the kernel copies where it can).
bool copyTail(int from, off_t offset, int to)
{
    if (::lseek(from, offset, SEEK_SET) < 0) return false;
    for (;;) {
        ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 20, 0);
        if (n > 0) continue;
        if (n == 0) return true;
        if (errno == EINTR) continue;
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP) break;
        return false;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(from, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        if (!writeAll(to, std::string_view(buf, static_cast<std::size_t>(n)))) return false;
    }
}

// Opens an existing file for reading without waiting on it: a FIFO or a
// device opens at once and is then refused by the caller's fstat.
int openForReading(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fd;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

std::string folderOf(const std::string& path)
{
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

constexpr std::string_view kTmpMark = ".pes.tmp-";
// A leftover this old is no save in progress (a live save also holds a lock).
constexpr std::time_t kLeftoverAge = 60;

bool isTmpName(std::string_view name)
{
    const auto at = name.rfind(kTmpMark);
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view suffix = name.substr(at + kTmpMark.size());
    return suffix.size() == 6 && std::all_of(suffix.begin(), suffix.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

}  // namespace

void removeLeftoverTemporaries(const std::string& folder)
{
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    const std::time_t now = std::time(nullptr);
    const int dfd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        if (!isTmpName(e->d_name)) continue;
        Fd f(::openat(dfd, e->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        if (f.get() < 0) continue;
        struct stat st {};
        if (::fstat(f.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (now - st.st_mtime < kLeftoverAge) continue;
        // A save in progress holds its temporary locked.
        if (::flock(f.get(), LOCK_EX | LOCK_NB) != 0) continue;
        struct stat again {};
        if (::fstatat(dfd, e->d_name, &again, AT_SYMLINK_NOFOLLOW) == 0 && again.st_dev == st.st_dev &&
            again.st_ino == st.st_ino)
            ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(d);
}

RecordFileStatus writeRecordFile(const std::string& path, std::string_view record)
{
    if (path.empty()) return RecordFileStatus::NoName;
    ignoreFileSizeSignal();
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return RecordFileStatus::Foreign;
        // A read-only report is not replaced behind its owner's back, even
        // though the folder would allow the rename.
        if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) return RecordFileStatus::WriteFailed;
    }

    // What an existing longer file holds past the record stays there.
    Fd old(openForReading(path));
    mode_t mode = 0644;
    off_t oldSize = 0;
    if (old.get() >= 0) {
        if (::fstat(old.get(), &st) != 0) return RecordFileStatus::WriteFailed;
        if (!S_ISREG(st.st_mode)) return RecordFileStatus::Foreign;
        mode = st.st_mode & 07777;
        oldSize = st.st_size;
    } else if (errno != ENOENT) {
        return RecordFileStatus::WriteFailed;
    }

    const std::string folder = folderOf(path);
    removeLeftoverTemporaries(folder);

    std::string tmp = path + ".tmp-XXXXXX";
    Fd out(::mkostemp(tmp.data(), O_CLOEXEC));
    if (out.get() < 0) return RecordFileStatus::WriteFailed;
    // Marks the temporary as a save in progress for the clean-up of others.
    ::flock(out.get(), LOCK_EX | LOCK_NB);
    const off_t recordSize = static_cast<off_t>(record.size());
    bool ok = ::fchmod(out.get(), mode) == 0 && writeAll(out.get(), record) &&
              (oldSize <= recordSize || copyTail(old.get(), recordSize, out.get())) && ::fsync(out.get()) == 0;
    ok = out.close() && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return RecordFileStatus::WriteFailed;
    }
    // The rename itself reaches the disk with its folder.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return RecordFileStatus::Ok;
}

RecordFileStatus readRecordFile(const std::string& path, int length, std::string& out, int shortestLength)
{
    const int shortest = shortestLength > 0 && shortestLength < length ? shortestLength : length;
    if (path.empty()) return RecordFileStatus::NoName;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return RecordFileStatus::Foreign;
    Fd in(openForReading(path));
    if (in.get() < 0) return errno == ENOENT ? RecordFileStatus::Missing : RecordFileStatus::Unreadable;
    if (::fstat(in.get(), &st) != 0) return RecordFileStatus::Unreadable;
    if (!S_ISREG(st.st_mode)) return RecordFileStatus::Foreign;

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(length));
    if (!readUpTo(in.get(), static_cast<std::size_t>(length), bytes)) return RecordFileStatus::Unreadable;
    if (bytes.size() < static_cast<std::size_t>(shortest)) return RecordFileStatus::Short;
    if (shortest >= kSavedFlagOffset + 2 &&
        !(static_cast<unsigned char>(bytes[kSavedFlagOffset]) == 0xFF &&
          static_cast<unsigned char>(bytes[kSavedFlagOffset + 1]) == 0xFF))
        return RecordFileStatus::Foreign;
    out = std::move(bytes);
    return RecordFileStatus::Ok;
}

}  // namespace lab
