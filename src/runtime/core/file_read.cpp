#include "runtime/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace rt {
namespace {

FileRead refused(std::string why) {
    FileRead r;
    r.status = FileRead::Status::Refused;
    r.why = std::move(why);
    return r;
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISFIFO(mode)) return "is a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

FileRead readRegularFile(const std::string& path, size_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer; the
    // kind of file is then asked of the open descriptor, so nothing can be swapped in between.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return refused(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return refused(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return refused(kindOf(info.st_mode));
    if (info.st_size < 0 || static_cast<uintmax_t>(info.st_size) > maxBytes)
        return refused("is " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                       " taken");

    FileRead result;
    result.bytes.resize(static_cast<size_t>(info.st_size));
    size_t filled = 0;
    for (;;) {
        // One byte of room past the end tells a file that grew while it was read.
        if (filled == result.bytes.size()) {
            if (result.bytes.size() > maxBytes) return refused("grew past the " + std::to_string(maxBytes) + " bytes taken");
            result.bytes.resize(std::min(maxBytes + 1, result.bytes.size() + 4096));
        }
        const ssize_t got = ::read(file.fd, result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return refused(std::strerror(errno));
        }
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    result.bytes.resize(filled);
    if (filled > maxBytes) return refused("grew past the " + std::to_string(maxBytes) + " bytes taken");
    result.status = FileRead::Status::Read;
    return result;
}

}  // namespace rt
