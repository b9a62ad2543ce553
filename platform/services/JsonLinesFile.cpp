/*
 * Writes JSON values to a file one per line and reads such files back. Append turns the value into
 * text before taking the mutex, then opens the descriptor on first use and keeps it until the
 * destructor closes it. Read works on a path alone and shares no state with an open instance.
 */
#include "platform/services/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/FileRead.h"
#include "platform/storage/FileWrite.h"
#include "platform/storage/Json.h"

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

std::string JsonLinesFile::Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

JsonLinesFile::~JsonLinesFile() {
    if (fd_ >= 0) ::close(fd_);
}

// The open is tried again on each call while the descriptor is negative, so a path that becomes
// writable later starts to receive lines.
void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    if (path_.empty()) return;
    std::string text = Dump(line);
    text += '\n';
    std::lock_guard lock(mutex_);
    if (fd_ < 0) fd_ = OpenForAppend(path_);
    int err = fd_ < 0 ? errno : 0;
    std::string_view rest = text;
    // A write may take part of the text or be interrupted by a signal; the loop goes on from the
    // first unwritten byte until nothing is left.
    while (fd_ >= 0 && !rest.empty()) {
        ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            break;
        }
        rest.remove_prefix(static_cast<size_t>(n));
    }
    if (err == 0) {
        failing_ = false;
        return;
    }
    // A run of failures is reported at its first one; a successful append clears the flag, so the
    // next run is reported again.
    if (failing_) return;
    failing_ = true;
    std::string message = "Cannot append to " + path_.string() + " (" + std::strerror(err) +
                          "); its records are dropped until a write succeeds";
    Debug::LogError(message);
    std::fprintf(stderr, "tallyfold: %s\n", message.c_str());
}

std::vector<nlohmann::ordered_json> JsonLinesFile::Read(const std::filesystem::path& path) {
    std::vector<nlohmann::ordered_json> lines;
    FileText file = ReadWholeFile(path, kMaxReadBytes);
    if (file.status == FileText::Status::Refused) {
        Debug::LogError(file.error + "; none of its records are read");
        return lines;
    }
    int bad = 0;
    std::string_view rest = file.text;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view text = rest.substr(0, end);
        // The last line may lack a newline, so the cut is clamped. In "{}\n[1]" the first pass
        // drops 3 bytes and the second min(4, 3) = 3; "{}" is kept and "[1]" counts as bad.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (text.empty()) continue;
        nlohmann::ordered_json value;
        // Text that is too deep leaves the value null, and a failed parse gives a discarded value
        // instead of throwing. Neither is an object, so both are counted below.
        if (!JsonTooDeep(text)) value = nlohmann::ordered_json::parse(text, nullptr, false);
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
    // For example 1.23456 becomes 1234.56, rounds to 1235 and gives 1.235.
    return std::round(seconds * 1000.0) / 1000.0;
}

}  // namespace platform
