/*
 * Reads a regular file into memory up to a byte limit, reporting a missing file apart from a
 * refused one. The path is opened once, and type and size are checked on that descriptor, so the
 * checks and the read concern the same file even if the path is replaced meanwhile. The size found
 * first is only a starting guess: the loop reads on to the end of the file, and the limit is
 * checked again afterwards.
 */
#include "platform/storage/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

FileText Refused(const std::filesystem::path& path, std::string_view what) {
    FileText out;
    out.status = FileText::Status::Refused;
    out.error = "'" + path.string() + "' " + std::string(what);
    return out;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

}  // namespace

FileText ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a pipe does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // A default FileText has the status Missing. ENOENT also covers a missing folder on the
        // way to the file.
        if (err == ENOENT) return {};
        if (err == ELOOP) return Refused(path, "is a link; links are not followed");
        return Refused(path, std::string("cannot be opened: ") + std::strerror(err));
    }
    struct stat st {};
    const bool examined = ::fstat(fd, &st) == 0;
    if (!examined || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Refused(path, examined ? KindOf(st.st_mode) : "cannot be examined");
    }
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return Refused(path, tooLarge);
    }
    FileText out;
    out.status = FileText::Status::Read;
    // One byte past the limit tells a file that grew while it was read.
    out.text.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
        // A full buffer means there may be more than the first size promised. With a limit of 100
        // and a size of 100 the buffer holds 101 bytes: filling it ends the loop and the file is
        // refused, while an end of file at 100 is accepted. Below the limit the buffer grows,
        // capped at one byte past it.
        if (size == out.text.size()) {
            if (size > maxBytes) break;
            out.text.resize(std::min(maxBytes + 1, size * 2 + 4096));
        }
        const ssize_t n = ::read(fd, out.text.data() + size, out.text.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return Refused(path, std::string("cannot be read: ") + std::strerror(err));
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (size > maxBytes) return Refused(path, tooLarge);
    out.text.resize(size);
    return out;
}

}  // namespace platform
