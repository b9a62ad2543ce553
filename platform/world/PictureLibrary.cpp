#include "platform/world/PictureLibrary.h"

#include <cstdint>

#include "platform/core/Engine.h"

namespace platform {

namespace {

PictureLibrary& Lib() {
    return Engine::Current().Extension<PictureLibrary>();
}

uint32_t Fnv1a(const std::string& s, uint32_t seed = 2166136261u) {
    uint32_t h = seed;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

std::shared_ptr<Texture2D> PictureLibrary::MakePlaceholder(const std::string& path, int width,
                                                           int height) {
    auto tex = Texture2D::Create(width, height, path);
    uint32_t hue = Fnv1a(path);
    uint32_t cells = Fnv1a(path, hue ^ 0x9e3779b9u);
    Color base = Color::HSVToRGB(static_cast<float>(hue & 0xFFFF) / 65536.0f, 0.55f, 0.9f);
    Color dark = base * 0.55f;
    dark.a = 1;
    Color border{0.1f, 0.1f, 0.12f, 1};
    std::vector<Color> px;
    px.reserve(static_cast<size_t>(tex->width()) * static_cast<size_t>(tex->height()));
    for (int y = 0; y < tex->height(); ++y) {
        for (int x = 0; x < tex->width(); ++x) {
            if (x < 2 || y < 2 || x >= tex->width() - 2 || y >= tex->height() - 2) {
                px.push_back(border);
                continue;
            }
            int cx = x * 4 / tex->width(), cy = y * 4 / tex->height();
            bool light = (cells >> (cy * 4 + cx)) & 1u;
            px.push_back(light ? base : dark);
        }
    }
    tex->SetPixels(px);
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture2D> PictureLibrary::LoadTexture(const std::string& path) {
    PictureLibrary& lib = Lib();
    auto it = lib.textures_.find(path);
    if (it != lib.textures_.end()) return it->second;
    if (auto s = lib.sprites_.find(path); s != lib.sprites_.end() && s->second)
        return s->second->texture();
    auto tex = MakePlaceholder(path);
    lib.textures_[path] = tex;
    return tex;
}

std::shared_ptr<Sprite> PictureLibrary::LoadSprite(const std::string& path) {
    PictureLibrary& lib = Lib();
    auto it = lib.sprites_.find(path);
    if (it != lib.sprites_.end()) return it->second;
    auto sprite = Sprite::Create(LoadTexture(path));
    if (sprite) sprite->name = path;
    lib.sprites_[path] = sprite;
    return sprite;
}

void PictureLibrary::Register(const std::string& path, std::shared_ptr<Texture2D> texture) {
    PictureLibrary& lib = Lib();
    lib.textures_[path] = std::move(texture);
    lib.sprites_.erase(path);
    lib.registered_[path] = true;
}

void PictureLibrary::RegisterSprite(const std::string& path, std::shared_ptr<Sprite> sprite) {
    PictureLibrary& lib = Lib();
    lib.sprites_[path] = std::move(sprite);
    lib.textures_.erase(path);
    lib.registered_[path] = true;
}

bool PictureLibrary::IsPlaceholder(const std::string& path) {
    return !Lib().registered_.count(path);
}

}  // namespace platform
