/*
 * Replaces files so that their path leads to either the old or the new content, and syncs the data
 * before it is put in place. WriteWholeFile() fills a temporary file beside the target, renames it
 * over the target and then syncs the folder. ReplaceFilesTogether() builds a sibling copy of a
 * whole folder, using WriteWholeFile() for the changed files, and exchanges the two. Both ask
 * DurableWrites for a step to fail. OpenForAppend() stands apart and hands out a descriptor for
 * adding to a file in place.
 */
#include "platform/storage/FileWrite.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/storage/DurableWrites.h"

namespace platform {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

std::string Reason(std::string_view step, const std::filesystem::path& path, int err) {
    return std::string(step) + " '" + path.string() + "': " + std::strerror(err);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// A write may take only part of the buffer, so the loop drops what was taken and goes on. On
// false, errno still holds the reason for the caller.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

// Makes missing parents first: for a/b/c with only a present, it makes b and then c. An empty
// path, the parent of a bare file name, needs no folder. EEXIST covers a folder that was created
// between the check and mkdir.
bool MakeFolder(const std::filesystem::path& path, std::string* error) {
    if (path.empty()) return true;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return true;
    if (path.has_parent_path() && path.parent_path() != path &&
        !MakeFolder(path.parent_path(), error))
        return false;
    if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        SetError(error, Reason("creating the folder", path, errno));
        return false;
    }
    return true;
}

bool SyncFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fdatasync(fd) == 0;
    ::close(fd);
    return synced;
}

// A new or renamed entry is sure to survive a power loss only once the folder holding it is
// synced. An empty path stands for the current folder.
bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool MakeOwnerOnly(const std::filesystem::path& path) {
    return ::chmod(path.c_str(), kOwnerOnly) == 0;
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view content,
                    std::string* error) {
    const std::filesystem::path folder = path.parent_path();
    if (!MakeFolder(folder, error)) return false;
    // Counted before the temporary file exists. Replacing three files through
    // ReplaceFilesTogether() therefore counts four writes, one for each file and one for the
    // exchange.
    const WriteStep failing = DurableWrites::Begin(path.filename().string());

    // Placed in the target's own folder because a rename cannot cross file systems. mkostemp
    // writes the chosen name back into this string.
    std::string temp = path.string() + ".new-XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        SetError(error, Reason("creating a file beside", path, errno));
        return false;
    }
    // The error number is passed in because close and unlink may overwrite errno. An fd of -1
    // marks a descriptor that is already closed and must not be closed twice.
    auto fail = [&](std::string_view step, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, Reason(step, path, err));
        return false;
    };
    if (::fchmod(fd, kOwnerOnly) != 0) return fail("protecting the new copy of", errno);
    if (failing == WriteStep::Write) return fail("writing", ENOSPC);
    if (!WriteAll(fd, content)) return fail("writing", errno);
    if (failing == WriteStep::Flush) return fail("syncing", EIO);
    // The content has to reach the disk before the rename; otherwise a power loss could leave the
    // final name on an empty or partial file.
    if (::fsync(fd) != 0) return fail("syncing", errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("closing", errno);
    if (failing == WriteStep::Rename) return fail("replacing", EIO);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("replacing", errno);
    SyncFolder(folder);
    return true;
}

bool ReplaceFilesTogether(const std::filesystem::path& folder,
                          const std::map<std::string, std::string>& files, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Links are resolved first, so that the sibling folder and the exchange apply to the real
    // folder and not to a link pointing at it.
    const fs::path real = fs::canonical(folder, ec);
    if (ec || !fs::is_directory(real, ec)) {
        SetError(error, Reason("finding the folder", folder, ec ? ec.value() : ENOTDIR));
        return false;
    }
    const fs::path parent = real.parent_path();
    const std::string prefix = "." + real.filename().string() + ".swap-";
    // Removes sibling folders left by a run that ended before its own cleanup. This matches by
    // prefix, so two calls for the same folder must not overlap: one would delete the other's
    // staged copy.
    for (const auto& entry : fs::directory_iterator(parent, ec))
        if (entry.path().filename().string().starts_with(prefix)) fs::remove_all(entry.path(), ec);

    std::string staged = (parent / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(staged.data())) {
        SetError(error, Reason("creating a folder beside", real, errno));
        return false;
    }
    auto fail = [&](std::string text) {
        std::error_code ignored;
        fs::remove_all(staged, ignored);
        SetError(error, std::move(text));
        return false;
    };
    // mkdtemp makes the folder accessible to its owner only; it takes on the old folder's mode
    // because it will stand in its place.
    fs::permissions(staged, fs::status(real).permissions(), ec);
    std::vector<fs::path> folders{staged};
    for (auto it = fs::recursive_directory_iterator(real, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const fs::path relative = it->path().lexically_relative(real);
        const fs::path target = staged / relative;
        // Links are tested first because is_directory() follows them and would take a link to a
        // folder for a folder.
        if (it->is_symlink()) {
            fs::copy_symlink(it->path(), target, ec);
        } else if (it->is_directory()) {
            fs::create_directory(target, it->path(), ec);
            folders.push_back(target);
        } else if (!files.contains(relative.string())) {
            // A hard link shares the unchanged content with the old set without copying it; where
            // linking fails, a full copy is made. Files about to be replaced are skipped and
            // written below.
            fs::create_hard_link(it->path(), target, ec);
            if (ec) fs::copy_file(it->path(), target, ec);
        }
        if (ec) return fail(Reason("linking into the new folder", it->path(), ec.value()));
    }
    if (ec) return fail(Reason("listing", real, ec.value()));
    std::string why;
    for (const auto& [name, content] : files)
        if (!WriteWholeFile(fs::path(staged) / name, content, &why)) return fail(why);
    for (const fs::path& made : folders) SyncFolder(made);

    // The exchange is a single step, so whichever step is set to fail, the exchange fails.
    if (DurableWrites::Begin(real.filename().string(), "folders exchanged") != WriteStep::None)
        return fail(Reason("exchanging the new folder with", real, EIO));
    // The exchange swaps both names atomically, so the folder's path is never absent and leads to
    // one complete set or the other. Afterwards the staged name holds the old set.
    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, real.c_str(), RENAME_EXCHANGE) != 0)
        return fail(Reason("exchanging the new folder with", real, errno));
    SyncFolder(parent);
    fs::remove_all(staged, ec);  // now the old set
    return true;
}

// Returns a descriptor that the caller owns and must close, or -1 on failure.
int OpenForAppend(const std::filesystem::path& path) {
    if (!MakeFolder(path.parent_path())) return -1;
    // Never through a link, and never into a device or a pipe: the records stay in the data
    // directory and nothing else of the user's is written to or has its mode changed.
    int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               kOwnerOnly);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        // Set after close, which may overwrite errno, so that the caller sees why the file was
        // turned down.
        errno = err;
        return -1;
    }
    ::fchmod(fd, kOwnerOnly);
    // Blocking again for the appends.
    if (int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace platform
