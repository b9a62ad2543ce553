#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// An append-only file of one JSON object per line. Each line is flushed when Append returns.
// With an empty path nothing is written. Text that is not valid UTF-8 is written with
// replacement characters rather than failing. Safe from any thread.
class JsonLinesFile {
public:
    JsonLinesFile() = default;
    explicit JsonLinesFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    void Append(const nlohmann::ordered_json& line);

    // The objects of an existing file, in order; lines that do not parse as objects are
    // skipped with one log line per file.
    static std::vector<nlohmann::ordered_json> Read(const std::filesystem::path& path);

    // One line of text, as Append writes it (without the newline).
    static std::string Dump(const nlohmann::ordered_json& value);

private:
    std::filesystem::path path_;
    std::mutex mutex_;
    std::ofstream out_;
    bool failed_ = false;
};

// Seconds rounded to the millisecond, the form the service logs use for "t".
double LogSeconds(double seconds);

}  // namespace platform
