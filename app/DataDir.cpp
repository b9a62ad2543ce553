#include "app/DataDir.h"

#include <sys/stat.h>

#include <cerrno>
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
    for (fs::path p = target; !p.empty(); p = p.parent_path()) {
        if (fs::exists(p, ec)) break;
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) == 0) {
            ::chmod(it->c_str(), 0700);  // whatever the umask left
        } else if (errno != EEXIST) {
            error = "cannot create data directory " + target.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!fs::is_directory(target, ec)) {
        error = "data directory " + target.string() + " is not a directory";
        return false;
    }
    return true;
}

}  // namespace tallyfold
