#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Replaces the file at `path` with `content` as one durable write: the content goes to a new
// file beside it (readable and writable by its owner only), is synced, and is renamed over
// the old file; the folder is synced last. When any step fails the old file is left as it was,
// the new one is removed, false is returned and `error` (when given) says which step failed.
// A missing folder is created.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view content,
                    std::string* error = nullptr);

// Opens a file for appending, creating it (and its folder) when missing. The file is made
// owner-only. A file descriptor, or -1 with errno set.
int OpenForAppend(const std::filesystem::path& path);

// Creates a folder and its parents, new ones owner-only; false with `error` on failure.
bool MakeFolder(const std::filesystem::path& path, std::string* error = nullptr);

// Makes an existing file owner-only (read and write); false when it cannot be changed.
bool MakeOwnerOnly(const std::filesystem::path& path);

}  // namespace platform
