/*
 * Resolves picture paths to textures and sprites through one entry per path, held by the current
 * engine's library. A load returns what the entry's handle refers to; failing that, it makes an
 * object, stores it as owned and points the handle at it, so the next load finds it. Registering a
 * texture or a sprite sets one handle and clears the other, which makes the other kind derive from
 * the new picture.
 */
#include "platform/world/PictureLibrary.h"

#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

namespace {

PictureLibrary& Lib() {
    return Engine::Current().Extension<PictureLibrary>();
}

// The unsigned char keeps bytes above 127 from sign-extending into the high bits of h.
uint32_t Fnv1a(const std::string& s, uint32_t seed = 2166136261u) {
    uint32_t h = seed;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

std::unique_ptr<Texture2D> PictureLibrary::MakePlaceholder(const std::string& path, int width,
                                                           int height) {
    // The pixels are made when the picture is first drawn (or read).
    auto tex = std::make_unique<Texture2D>(width, height, [path](int w, int h) {
        uint32_t hue = Fnv1a(path);
        // Seeding from the first hash gives the cells other bits than the hue uses.
        uint32_t cells = Fnv1a(path, hue ^ 0x9e3779b9u);
        Color base = Color::HSVToRGB(static_cast<float>(hue & 0xFFFF) / 65536.0f, 0.55f, 0.9f);
        Color dark = base * 0.55f;
        dark.a = 1;
        const Color32 light32 = base, dark32 = dark, border = Color{0.1f, 0.1f, 0.12f, 1};
        std::vector<Color32> px;
        px.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) {
                    px.push_back(border);
                    continue;
                }
                // Only the low 16 bits choose cells: at 64 x 64, pixel (20, 40) gives cx 1, cy 2
                // and so bit 9.
                int cx = x * 4 / w, cy = y * 4 / h;
                bool light = (cells >> (cy * 4 + cx)) & 1u;
                px.push_back(light ? light32 : dark32);
            }
        }
        return px;
    });
    tex->name = path;
    return tex;
}

Texture2D* PictureLibrary::LoadTexture(const std::string& path) {
    Entry& e = Lib().At(path);
    if (e.texture) return e.texture.get();
    // The sprite's texture is not cached in the entry, so a change of the sprite's texture shows
    // at the next load.
    if (e.sprite)
        if (auto* t = dynamic_cast<Texture2D*>(e.sprite->texture.get())) return t;
    if (!e.ownTexture) e.ownTexture = MakePlaceholder(path);
    e.texture = e.ownTexture.get();
    return e.ownTexture.get();
}

Sprite* PictureLibrary::LoadSprite(const std::string& path) {
    Entry& e = Lib().At(path);
    if (e.sprite) return e.sprite.get();
    Texture2D* t = LoadTexture(path);
    Rect whole{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
    e.ownSprite = std::make_unique<Sprite>(path, whole);
    e.ownSprite->texture = t;
    e.sprite = e.ownSprite.get();
    return e.ownSprite.get();
}

void PictureLibrary::Register(const std::string& path, Texture2D* texture) {
    Entry& e = Lib().At(path);
    e.texture = texture;
    e.sprite = nullptr;
    e.registered = true;
}

void PictureLibrary::RegisterSprite(const std::string& path, Sprite* sprite) {
    Entry& e = Lib().At(path);
    e.sprite = sprite;
    e.texture = nullptr;
    e.registered = true;
}

bool PictureLibrary::IsPlaceholder(const std::string& path) {
    auto& entries = Lib().entries_;
    auto it = entries.find(path);
    return it == entries.end() || !it->second.registered;
}

}  // namespace platform
