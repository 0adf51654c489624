#pragma once
// Reading a whole file that someone else may have put there (a cache, a script on the command
// line): only a regular file is read, and only up to a cap, so a folder, a FIFO, a device or a
// huge file in its place is refused at once instead of hanging, throwing or filling memory.
// Nothing here throws.
#include <cstddef>
#include <string>

namespace rt {

struct FileRead {
    enum class Status {
        Read,     // `bytes` holds the whole file
        Missing,  // nothing of that name (or a folder on its path is missing)
        Refused,  // there, but not a regular file of at most the cap, or unreadable: see `why`
    };
    Status status = Status::Missing;
    std::string bytes;
    std::string why;  // for Refused: what is wrong, ready for a log line ("is a directory")

    bool ok() const { return status == Status::Read; }
};

// `maxBytes`: the largest file taken; a bigger one (or one that grows past it while read) is
// refused without reading it whole.
FileRead readRegularFile(const std::string& path, size_t maxBytes);

}  // namespace rt
