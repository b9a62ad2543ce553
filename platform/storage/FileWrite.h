#pragma once

#include <filesystem>
#include <map>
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

// Replaces some files of a folder as one set, all or none: a new folder made beside it holds
// its other entries (linked, not copied) and the new files (each a durable write as above);
// then the two folders are exchanged in one rename, itself counted as a durable write, and
// the old one is removed. A failure or a kill at any step leaves `folder` whole as it was; a
// new folder that a kill left beside it is removed by the next call. `files` maps names in
// the folder to their new content. False with `error` (when given) on a failure.
bool ReplaceFilesTogether(const std::filesystem::path& folder,
                          const std::map<std::string, std::string>& files,
                          std::string* error = nullptr);

// Opens a file for appending, creating it (and its folder) when missing. The file is made
// owner-only. A link is not followed (ELOOP), and anything but a regular file is refused. A
// file descriptor, or -1 with errno set.
int OpenForAppend(const std::filesystem::path& path);

// Creates a folder and its parents, new ones owner-only; false with `error` on failure.
bool MakeFolder(const std::filesystem::path& path, std::string* error = nullptr);

// Syncs a file's data (not its name in the folder) or a folder's entries; false on failure.
bool SyncFile(const std::filesystem::path& path);
bool SyncFolder(const std::filesystem::path& folder);

// Makes an existing file owner-only (read and write); false when it cannot be changed.
bool MakeOwnerOnly(const std::filesystem::path& path);

}  // namespace platform
