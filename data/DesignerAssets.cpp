/*
 * Resolves where designer files live and reads them as raw bytes. The folder is worked out anew on
 * every call, so a change through SetDirectory affects the next File call but not paths already
 * handed out.
 */
#include "data/DesignerAssets.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/Engine.h"

namespace {

struct DesignerAssetsState {
    std::filesystem::path folder;
};

}  // namespace

std::filesystem::path DesignerAssets::Directory() {
    if (platform::Engine* engine = platform::Engine::TryCurrent()) {
        const auto& folder = engine->Extension<DesignerAssetsState>().folder;
        if (!folder.empty()) return folder;
    }
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("TALLYFOLD_ASSETS"); env && *env) return env;
    return "assets";
}

void DesignerAssets::SetDirectory(std::filesystem::path folder) {
    platform::Engine::Current().Extension<DesignerAssetsState>().folder = std::move(folder);
}

// With std::filesystem's operator/, an absolute name replaces the folder instead of being appended
// to it.
std::filesystem::path DesignerAssets::File(std::string_view name) { return Directory() / name; }

platform::JsonResult<std::string> DesignerAssets::ReadText(const std::filesystem::path& file) {
    // Binary mode keeps line endings as stored.
    std::ifstream in(file, std::ios::binary);
    if (!in) return platform::JsonResult<std::string>::Failure(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return platform::JsonResult<std::string>::Failure(file.string() + ": cannot be read");
    return bytes.str();
}
