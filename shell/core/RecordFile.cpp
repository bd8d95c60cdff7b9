#include "shell/core/RecordFile.h"

#include "shell/core/RecordLayout.h"

#include <cerrno>
#include <fcntl.h>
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

std::string folderOf(const std::string& path)
{
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

RecordFileStatus writeRecordFile(const std::string& path, std::string_view record)
{
    if (path.empty()) return RecordFileStatus::NoName;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return RecordFileStatus::WriteFailed;
        // A read-only report is not replaced behind its owner's back, even
        // though the folder would allow the rename.
        if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) return RecordFileStatus::WriteFailed;
    }

    // What an existing longer file holds past the record stays there.
    std::string content(record);
    mode_t mode = 0644;
    {
        Fd old(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (old.get() >= 0) {
            std::string existing;
            if (!readUpTo(old.get(), existing.max_size(), existing)) return RecordFileStatus::WriteFailed;
            if (existing.size() > record.size()) content.append(existing, record.size());
            if (::fstat(old.get(), &st) == 0) mode = st.st_mode & 07777;
        } else if (errno != ENOENT) {
            return RecordFileStatus::WriteFailed;
        }
    }

    std::string tmp = path + ".tmp-XXXXXX";
    Fd out(::mkstemp(tmp.data()));
    if (out.get() < 0) return RecordFileStatus::WriteFailed;
    bool ok = ::fchmod(out.get(), mode) == 0 && writeAll(out.get(), content) && ::fsync(out.get()) == 0;
    ok = out.close() && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return RecordFileStatus::WriteFailed;
    }
    // The rename itself reaches the disk with its folder.
    Fd dir(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return RecordFileStatus::Ok;
}

RecordFileStatus readRecordFile(const std::string& path, int length, std::string& out)
{
    if (path.empty()) return RecordFileStatus::NoName;
    Fd in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return errno == ENOENT ? RecordFileStatus::Missing : RecordFileStatus::Unreadable;
    struct stat st {};
    if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) return RecordFileStatus::Unreadable;

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(length));
    if (!readUpTo(in.get(), static_cast<std::size_t>(length), bytes)) return RecordFileStatus::Unreadable;
    if (bytes.size() < static_cast<std::size_t>(length)) return RecordFileStatus::Short;
    if (length >= kSavedFlagOffset + 2 &&
        !(static_cast<unsigned char>(bytes[kSavedFlagOffset]) == 0xFF &&
          static_cast<unsigned char>(bytes[kSavedFlagOffset + 1]) == 0xFF))
        return RecordFileStatus::Foreign;
    out = std::move(bytes);
    return RecordFileStatus::Ok;
}

}  // namespace lab
