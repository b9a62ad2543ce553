// Preloaded into the program by tests that count its syncs: every fsync and fdatasync appends
// "<call> <file>" to the file named by TALLYFOLD_SYNC_TRACE, then syncs as asked.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

using SyncCall = int (*)(int);

void Note(const char* call, int fd) {
    const char* trace = std::getenv("TALLYFOLD_SYNC_TRACE");
    if (!trace || !*trace) return;
    char link[64];
    char file[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = ::readlink(link, file, sizeof file - 1);
    file[n > 0 ? n : 0] = '\0';
    char line[PATH_MAX + 32];
    int length = std::snprintf(line, sizeof line, "%s %s\n", call, file);
    int out = ::open(trace, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (out < 0) return;
    [[maybe_unused]] ssize_t written = ::write(out, line, static_cast<size_t>(length));
    ::close(out);
}

SyncCall Next(const char* name) {
    return reinterpret_cast<SyncCall>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const SyncCall next = Next("fsync");
    Note("fsync", fd);
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const SyncCall next = Next("fdatasync");
    Note("fdatasync", fd);
    return next(fd);
}
