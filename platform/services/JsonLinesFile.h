#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// An append-only file of one JSON object per line, readable by its owner only. Each line is
// written to the file when Append returns. A line that cannot be written is reported on the
// console and on standard error, once until an append succeeds again. With an empty path
// nothing is written. Text that is not valid UTF-8 is written with
// replacement characters rather than failing. Safe from any thread.
class JsonLinesFile {
public:
    JsonLinesFile() = default;
    explicit JsonLinesFile(std::filesystem::path path);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void Append(const nlohmann::ordered_json& line);

    // Larger files are refused by Read (none of their records are read).
    static constexpr std::size_t kMaxReadBytes = 64 << 20;
    // The objects of an existing file, in order; lines that do not parse as objects (or nest
    // too deep) are skipped with one log line per file. A link, a directory, a device or a
    // file past kMaxReadBytes is refused with a log line naming it.
    static std::vector<nlohmann::ordered_json> Read(const std::filesystem::path& path);

    // One line of text, as Append writes it (without the newline).
    static std::string Dump(const nlohmann::ordered_json& value);

private:
    std::filesystem::path path_;
    std::mutex mutex_;
    int fd_ = -1;
    bool failing_ = false;
};

// Seconds rounded to the millisecond, the form the service logs use for "t".
double LogSeconds(double seconds);

}  // namespace platform
