/*
 * Finds sprites by name and puts them on images. LoadAtlas queries the resources on each call,
 * while AtlasLoader answers from a map, so getAtlas finds only what is already in spriteDic.
 * SetSprite swaps an image's sprite and can fit it into a box.
 */
#include "framework/engine/ultis/ResourceExtension.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/RectTransform.h"

namespace WispEngine::Ultis {

platform::Sprite* ResourceExtension::LoadAtlas(const std::string& atlas,
                                               const std::string& spritename) {
    for (platform::Sprite* s : platform::Resources::LoadAll<platform::Sprite>(atlas))
        if (s->name() == spritename) return s;
    throw std::out_of_range("Sequence contains no matching element: " + spritename);
}

void AtlasLoader::loadSprite(const std::string& spriteBaseName) {
    auto sprites = platform::Resources::LoadAll<platform::Sprite>(spriteBaseName);
    if (sprites.empty()) {
        platform::Debug::LogError("The Provided Base-Atlas Sprite `" + spriteBaseName +
                                  "` does not exist!");
        return;
    }
    // Several paths may be loaded into one map, but names must be unique across them. A duplicate
    // throws midway, and the sprites added before it stay in the map.
    for (platform::Sprite* s : sprites)
        if (!spriteDic.emplace(s->name(), s).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        s->name());
}

// A missing name is logged and gives null, unlike LoadAtlas, which throws.
platform::Sprite* AtlasLoader::getAtlas(const std::string& atlasName) const {
    auto it = spriteDic.find(atlasName);
    if (it == spriteDic.end()) {
        platform::Debug::LogError("The Provided atlas `" + atlasName + "` does not exist!");
        return nullptr;
    }
    return it->second.get();
}

void ImageExtension::SetSprite(platform::Image& image, platform::Sprite* sprite,
                               platform::Vector2 claim) {
    // A squared length this small counts as no box, which avoids comparing floats with exactly
    // zero.
    if (claim.sqrMagnitude() < 0.0000000001f) {
        image.SetSprite(sprite);
        return;
    }
    platform::Transform& t = image.transform();
    platform::Vector3 scale = t.localScale();
    image.SetSprite(sprite);
    // The native size is measured at scale one; the scale saved above is put back at the end.
    t.SetLocalScale(platform::Vector3::one());
    image.SetNativeSize();
    platform::RectTransform* rt = image.rectTransform();
    platform::Vector2 size =
        rt ? platform::Vector2{rt->rect().width, rt->rect().height} : platform::Vector2{0, 0};
    float w = size.x, h = size.y;
    // Tries the full claim height first and falls back to the full width when that is too wide. A
    // 200 x 100 sprite in a 100 x 80 box would need width 160, so it becomes 100 x 50.
    float newH = claim.y;
    float newW = h != 0 ? w * claim.y / h : 0;
    if (claim.x < newW) {
        newW = claim.x;
        newH = w != 0 ? h * claim.x / w : 0;
    }
    if (rt) {
        // Both anchors are brought to one point first, so that the size delta is the size itself
        // and not a difference from the parent's.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta({std::trunc(newW), std::trunc(newH)});
    }
    t.SetLocalScale(scale);
    // Reached only with a real box. A later call with a sprite does not activate the object again.
    if (!sprite) image.gameObject().SetActive(false);
}

}  // namespace WispEngine::Ultis
