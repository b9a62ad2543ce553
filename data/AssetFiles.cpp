/*
 * Finds the designer data folder and reads files from it, turning read and parse failures into
 * AssetError. ReadJson goes through PathOf and ReadText, so a folder set for the engine applies
 * from the next read on.
 */
#include "data/AssetFiles.h"

#include <cstdlib>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/storage/Json.h"

namespace {

struct AssetFolder {
    std::filesystem::path folder;
};

}  // namespace

std::filesystem::path AssetFiles::Folder() {
    // TryCurrent lets the lookup work with no current engine; it then goes on to the environment
    // variable.
    if (platform::Engine* engine = platform::Engine::TryCurrent()) {
        const auto& set = engine->Extension<AssetFolder>().folder;
        if (!set.empty()) return set;
    }
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv(kEnvironmentVariable); env && *env) return env;
    return "assets";
}

void AssetFiles::SetFolder(std::filesystem::path folder) {
    platform::Engine::Current().Extension<AssetFolder>().folder = std::move(folder);
}

std::filesystem::path AssetFiles::PathOf(std::string_view name) {
    return Folder() / std::filesystem::path(name);
}

platform::FileText AssetFiles::ReadText(const std::filesystem::path& path) {
    return platform::ReadWholeFile(path, kMaxBytes);
}

nlohmann::json AssetFiles::ReadJson(std::string_view name) {
    const std::filesystem::path path = PathOf(name);
    platform::FileText file = ReadText(path);
    // A missing file gets its own message with the full path, which shows which folder was
    // searched.
    if (file.status == platform::FileText::Status::Missing)
        throw AssetError(std::string(name) + ": cannot read " + path.string());
    if (!file.Read()) throw AssetError(std::string(name) + ": " + file.error);
    auto document = platform::ParseJson(file.text);
    if (!document)
        throw AssetError(std::string(name) + ": not valid JSON (" + document.Error() + ")");
    return std::move(document).Value();
}
