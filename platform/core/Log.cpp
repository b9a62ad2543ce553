/*
 * Sends each log line to every registered sink while holding one process-wide console lock. The
 * level functions go through Write, which builds a LogEntry and calls the sinks in the order they
 * were added. LogCapture is itself a sink that appends to its own list under a second lock, taken
 * after the console's.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

struct Console {
    // Held while sinks run, so a removed sink is never called afterwards; recursive so a
    // sink may itself write to the console.
    std::recursive_mutex mutex;
    std::vector<std::pair<int, Debug::Sink>> sinks;
    int nextId = 1;
};

// Built on first use, so code running during static initialisation can already log or add sinks.
Console& console() {
    static Console c;
    return c;
}

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Log:
            return "log";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Exception:
            return "exception";
    }
    return "log";
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogException(std::string_view message) {
    Write(LogType::Exception, message);
}

// A sink added during this call first sees the next line written, since the loop walks a copy.
void Debug::Write(LogType type, std::string_view message) {
    LogEntry entry{type, std::string(message)};
    std::lock_guard lock(console().mutex);
    auto sinks = console().sinks;  // a sink may add or remove sinks
    for (auto& [id, sink] : sinks) sink(entry);
}

int Debug::AddSink(Sink sink) {
    std::lock_guard lock(console().mutex);
    // Ids only grow, so an old id can't remove a newer sink.
    int id = console().nextId++;
    console().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    std::lock_guard lock(console().mutex);
    auto& sinks = console().sinks;
    std::erase_if(sinks, [id](const auto& s) { return s.first == id; });
}

Debug::Sink Debug::StderrSink() {
    return [](const LogEntry& e) {
        std::fprintf(stderr, "[%s] %s\n", ToString(e.type), e.message.c_str());
    };
}

// sink_ is declared last, so the mutex and list exist before another thread can deliver a line.
LogCapture::LogCapture()
    : sink_(Debug::AddSink([this](const LogEntry& e) {
          std::lock_guard lock(mutex_);
          entries_.push_back(e);
      })) {}

LogCapture::~LogCapture() {
    // Waits for a Write in progress on another thread, so its sink can't touch members being
    // destroyed.
    Debug::RemoveSink(sink_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.message);
    return out;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace platform
