/*
 * Numbers the durable writes of the process and, at a number chosen through the environment, kills
 * the process or tells the caller which step to fail. The settings and the counter sit in one
 * mutex-guarded object: Begin() loads the settings if needed, advances the counter and compares
 * the two, while ReloadSettings() also restarts the count. A failure is only requested here; the
 * caller has to act on the returned step.
 */
#include "platform/storage/DurableWrites.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>

namespace platform {
namespace {

struct Settings {
    long crashAt = 0;
    long failAt = 0;
    WriteStep failStep = WriteStep::Write;
    std::string trace;
};

// Reads the leading number and ignores what follows, so "3:flush" gives 3. Null, empty,
// non-numeric and negative text give 0, which matches no write because the first one is numbered
// 1.
long Number(const char* text) {
    if (!text || !*text) return 0;
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    return n > 0 ? n : 0;
}

Settings Read() {
    Settings s;
    s.crashAt = Number(std::getenv("TALLYFOLD_CRASH_AT_WRITE"));
    if (const char* fail = std::getenv("TALLYFOLD_FAIL_AT_WRITE")) {
        s.failAt = Number(fail);
        std::string_view text(fail);
        if (auto colon = text.find(':'); colon != std::string_view::npos) {
            std::string_view step = text.substr(colon + 1);
            s.failStep = step == "flush"    ? WriteStep::Flush
                         : step == "rename" ? WriteStep::Rename
                                            : WriteStep::Write;
        }
    }
    if (const char* trace = std::getenv("TALLYFOLD_WRITE_TRACE")) s.trace = trace;
    return s;
}

struct State {
    std::mutex mutex;
    bool loaded = false;
    Settings settings;
    long count = 0;
};

State& state() {
    static State s;
    return s;
}

void Trace(const std::string& path, long k, std::string_view what, std::string_view detail) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    std::string line = std::to_string(k) + " " + std::string(what);
    if (!detail.empty()) line += " " + std::string(detail);
    line += "\n";
    [[maybe_unused]] ssize_t n = ::write(fd, line.data(), line.size());
    ::close(fd);
}

}  // namespace

WriteStep DurableWrites::Begin(std::string_view what, std::string_view detail) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.loaded) {
        s.settings = Read();
        s.loaded = true;
    }
    const long k = ++s.count;
    // Traced before the crash check and without buffering in the process, so the line of the write
    // that is about to be killed can still reach the file.
    if (!s.settings.trace.empty()) Trace(s.settings.trace, k, what, detail);
    if (k == s.settings.crashAt) {
        ::kill(::getpid(), SIGKILL);
        ::_exit(137);
    }
    return k == s.settings.failAt ? s.settings.failStep : WriteStep::None;
}

long DurableWrites::Count() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.count;
}

void DurableWrites::ReloadSettings() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.settings = Read();
    s.loaded = true;
    s.count = 0;
}

}  // namespace platform
