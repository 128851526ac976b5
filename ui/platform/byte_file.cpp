#include "ui/platform/byte_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

// A file still open is closed without a verdict here and on opening another:
// a caller that must know whether its writes reached the file calls Close().
ByteFile::~ByteFile() { static_cast<void>(Close()); }

bool ByteFile::Open(const std::filesystem::path& path) { return OpenWith(path, O_RDWR | O_CREAT); }

bool ByteFile::OpenForReading(const std::filesystem::path& path) { return OpenWith(path, O_RDONLY); }

bool ByteFile::OpenWith(const std::filesystem::path& path, int flags) {
    static_cast<void>(Close());
    if (path.empty()) return false;  // names no file, never one in the working directory
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    fd_ = fd;
    return fd_ >= 0;
}

std::int64_t ByteFile::Size() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

namespace {

// Runs pread or pwrite until all `length` bytes have moved, through
// interruptions and partial transfers; false on an error or at the file's end.
template <typename Byte, typename Transfer>
bool TransferAll(Byte* p, std::size_t length, std::int64_t offset, Transfer transfer) {
    while (length > 0) {
        const ssize_t n = transfer(p, length, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        offset += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool ByteFile::ReadAt(std::int64_t offset, void* data, std::size_t length) const {
    if (fd_ < 0 || offset < 0) return false;
    return TransferAll(static_cast<char*>(data), length, offset,
                       [this](char* p, std::size_t n, std::int64_t at) { return ::pread(fd_, p, n, at); });
}

bool ByteFile::WriteAt(std::int64_t offset, const void* data, std::size_t length) {
    if (fd_ < 0 || offset < 0) return false;
    return TransferAll(static_cast<const char*>(data), length, offset,
                       [this](const char* p, std::size_t n, std::int64_t at) { return ::pwrite(fd_, p, n, at); });
}

bool ByteFile::Close() {
    if (fd_ < 0) return true;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0;
}

}  // namespace ui
