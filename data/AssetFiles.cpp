#include "data/AssetFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/core/Engine.h"

namespace {

struct AssetFolder {
    std::filesystem::path folder;
};

}  // namespace

std::filesystem::path AssetFiles::Folder() {
    if (platform::Engine* engine = platform::Engine::TryCurrent()) {
        const auto& set = engine->Extension<AssetFolder>().folder;
        if (!set.empty()) return set;
    }
    if (const char* env = std::getenv(kEnvironmentVariable); env && *env) return env;
    return "assets";
}

void AssetFiles::SetFolder(std::filesystem::path folder) {
    platform::Engine::Current().Extension<AssetFolder>().folder = std::move(folder);
}

std::filesystem::path AssetFiles::PathOf(std::string_view name) {
    return Folder() / std::filesystem::path(name);
}

nlohmann::json AssetFiles::ReadJson(std::string_view name) {
    const std::filesystem::path path = PathOf(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(std::string(name) + ": cannot read " + path.string());
    std::string text(std::istreambuf_iterator<char>(in), {});
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) throw AssetError(std::string(name) + ": not valid JSON");
    return document;
}
