#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// What reading a whole file found: its text, no file, or a reason naming the file.
struct FileText {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    std::string text;
    std::string error;  // when refused: "'<path>' is a directory", "... is larger than ..."

    bool Read() const { return status == Status::Read; }
};

// Reads a regular file whole. A link is not followed, and a link, a directory, a device or a
// file of more than `maxBytes` is refused (nothing of it is read past the limit), as is one
// that cannot be opened or read.
FileText ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace platform
