#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace tallyfold {

// The program's log in the data directory: console lines, one per line, readable by the owner
// only. When a line would take the file past its limit, the file is moved to NAME.1 (replacing
// an older one) and a new file begins, so the log never holds more than twice the limit. A
// file that cannot be written drops its lines. Safe from any thread.
class LogFile {
public:
    static constexpr const char* kFileName = "tallyfold.log";
    static constexpr size_t kMaxBytes = 1 << 20;

    explicit LogFile(std::filesystem::path path, size_t maxBytes = kMaxBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Appends the line and a line end.
    void Write(std::string_view line);

private:
    void Open();

    std::filesystem::path path_;
    size_t maxBytes_;
    std::mutex mutex_;
    int fd_ = -1;
    size_t size_ = 0;
};

}  // namespace tallyfold
