/*
 * Finds the directory for the player's data, creates it with owner-only rights and describes
 * rights on it that are too wide. The three functions share no state; the path from the first is
 * meant for the other two, but may be empty.
 */
#include "app/DataDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tallyfold {

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "tallyfold";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "tallyfold";
    return {};
}

bool EnsureDataDir(const std::filesystem::path& dir, std::string& error) {
    namespace fs = std::filesystem;
    fs::path target = dir.lexically_normal();
    std::vector<fs::path> missing;
    std::error_code ec;
    // Climbs until something exists, noting what is missing from the deepest up; the loop after it
    // creates them in reverse, parents first.
    for (fs::path p = target; !p.empty(); p = p.parent_path()) {
        if (fs::exists(p, ec)) break;
        missing.push_back(p);
        // The root is its own parent, so without this test the loop might not end.
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is no failure: the directory may have appeared since the check, and its mode is
        // then left alone.
        if (::mkdir(it->c_str(), 0700) == 0) {
            ::chmod(it->c_str(), 0700);  // whatever the umask left
        } else if (errno != EEXIST) {
            error = "cannot create data directory " + target.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    // Catches a plain file standing at the path.
    if (!fs::is_directory(target, ec)) {
        error = "data directory " + target.string() + " is not a directory";
        return false;
    }
    return true;
}

std::string DataDirWarning(const std::filesystem::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return {};
    const std::string name = dir.lexically_normal().string();
    if (st.st_uid != ::geteuid())
        return "data directory " + name + " belongs to another user; they can change your progress";
    // Only write access counts: mode 0755 gives no warning, 0775 does.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0) return {};
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    return "data directory " + name + " can be written by other users (mode " + mode +
           "); 'chmod 700 " + name + "' keeps it yours";
}

}  // namespace tallyfold
