#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui/Sprite.h"
#include "platform/world/Texture2D.h"

namespace platform {

// Pictures by resource path ("Icons/Card_17_Rare_3"), per engine. A path with no registered
// picture gets a placeholder: a small readable picture made only from the path, the same
// on every run, so card icons and backgrounds exist without art. Loading the same path
// again gives the same object; the library keeps what it made until the engine shuts down.
class PictureLibrary {
public:
    static constexpr int kPlaceholderWidth = 64;
    static constexpr int kPlaceholderHeight = 64;

    static Texture2D* LoadTexture(const std::string& path);
    // A sprite over the whole picture at that path (or the sprite registered there), named
    // after the path.
    static Sprite* LoadSprite(const std::string& path);
    // Registered pictures are referred to, not owned.
    static void Register(const std::string& path, Texture2D* texture);
    static void RegisterSprite(const std::string& path, Sprite* sprite);
    // True when nothing was registered at the path (its picture is a placeholder).
    static bool IsPlaceholder(const std::string& path);

    // The placeholder picture of a path, named after it: a tinted 4 x 4 grid of light and
    // dark cells inside a dark border, the colours and cells taken from a hash of the path.
    // Its pixels are made when it is first drawn or read.
    static std::unique_ptr<Texture2D> MakePlaceholder(const std::string& path,
                                                      int width = kPlaceholderWidth,
                                                      int height = kPlaceholderHeight);

private:
    struct Entry {
        std::unique_ptr<Texture2D> ownTexture;
        std::unique_ptr<Sprite> ownSprite;
        Ref<Texture2D> texture;
        Ref<Sprite> sprite;
        bool registered = false;
    };
    Entry& At(const std::string& path) { return entries_[path]; }

    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
