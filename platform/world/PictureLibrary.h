#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/world/Sprite.h"
#include "platform/world/Texture2D.h"

namespace platform {

// Pictures by resource path ("Icons/Card_17_Rare_3"), per engine. A path with no registered
// picture gets a placeholder: a small readable picture made only from the path, the same
// on every run, so card icons and backgrounds exist without art. Loading the same path
// again gives the same object.
class PictureLibrary {
public:
    static constexpr int kPlaceholderWidth = 64;
    static constexpr int kPlaceholderHeight = 64;

    static std::shared_ptr<Texture2D> LoadTexture(const std::string& path);
    // A sprite over the whole picture at that path (or the sprite registered there).
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    static void Register(const std::string& path, std::shared_ptr<Texture2D> texture);
    static void RegisterSprite(const std::string& path, std::shared_ptr<Sprite> sprite);
    // True when nothing was registered at the path (its picture is a placeholder).
    static bool IsPlaceholder(const std::string& path);

    // The placeholder picture of a path, freshly made and named after the path: a tinted
    // 4x4 grid of light and dark cells inside a dark border, colours taken from a hash of
    // the path.
    static std::shared_ptr<Texture2D> MakePlaceholder(const std::string& path,
                                                      int width = kPlaceholderWidth,
                                                      int height = kPlaceholderHeight);

private:
    std::unordered_map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, bool> registered_;
};

}  // namespace platform
