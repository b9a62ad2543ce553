#include "platform/services/JsonLinesFile.h"

#include <cmath>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

std::string JsonLinesFile::Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    if (path_.empty()) return;
    std::string text = Dump(line);
    text += '\n';
    std::lock_guard lock(mutex_);
    if (failed_) return;
    if (!out_.is_open()) {
        std::error_code ec;
        if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
        out_.open(path_, std::ios::binary | std::ios::app);
        if (!out_) {
            failed_ = true;
            Debug::LogError("Cannot write " + path_.string() +
                            "; its records are kept in memory only");
            return;
        }
    }
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.flush();
}

std::vector<nlohmann::ordered_json> JsonLinesFile::Read(const std::filesystem::path& path) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(path, std::ios::binary);
    if (!in) return lines;
    std::string text;
    int bad = 0;
    while (std::getline(in, text)) {
        if (text.empty()) continue;
        auto value = nlohmann::ordered_json::parse(text, nullptr, false);
        if (value.is_object())
            lines.push_back(std::move(value));
        else
            ++bad;
    }
    if (bad)
        Debug::LogWarning(path.string() + ": skipped " + std::to_string(bad) +
                          " line(s) that are not JSON objects");
    return lines;
}

double LogSeconds(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

}  // namespace platform
