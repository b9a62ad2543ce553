/*
 * Stores shader properties in one map per kind, so one name can hold a colour and a number at
 * once. Getters never insert: reading a missing name gives the fallback and doesn't make it a
 * known property.
 */
#include "platform/world/Material.h"

#include <memory>

#include "platform/world/WorldAssets.h"

namespace platform {

namespace {
template <class Map, class T>
T Lookup(const Map& m, const std::string& key, T fallback) {
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second;
}
}  // namespace

Material::Material(std::string name_, std::string shader_)
    : name(std::move(name_)), shader(std::move(shader_)) {
    // Makes the colour a known property from the start; otherwise color() would give the clear
    // fallback.
    colors_["_Color"] = Color::white();
}

Material* Material::Create(std::string name) {
    return WorldAssets::Current().Keep(std::make_unique<Material>(std::move(name)));
}

bool Material::HasProperty(const std::string& p) const {
    return colors_.count(p) || textures_.count(p) || offsets_.count(p) || scales_.count(p) ||
           floats_.count(p) || ints_.count(p) || vectors_.count(p);
}

Color Material::GetColor(const std::string& p) const {
    return Lookup(colors_, p, Color::clear());
}

Texture* Material::GetTexture(const std::string& p) const {
    auto it = textures_.find(p);
    // Null covers both a missing name and an emptied slot; HasProperty tells them apart.
    return it == textures_.end() ? nullptr : it->second.get();
}

Vector2 Material::GetTextureOffset(const std::string& p) const {
    return Lookup(offsets_, p, Vector2::zero());
}

Vector2 Material::GetTextureScale(const std::string& p) const {
    return Lookup(scales_, p, Vector2::one());
}

float Material::GetFloat(const std::string& p) const {
    return Lookup(floats_, p, 0.0f);
}

int Material::GetInt(const std::string& p) const {
    return Lookup(ints_, p, 0);
}

Vector4 Material::GetVector(const std::string& p) const {
    return Lookup(vectors_, p, Vector4{});
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> out;
    // Names come out in sorted map order and include slots set to null, but not names that have
    // only an offset or scale.
    for (auto& [k, _] : textures_) out.push_back(k);
    return out;
}

}  // namespace platform
