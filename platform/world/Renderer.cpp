/*
 * Keeps a renderer's materials in slots and works out its world box and its text description. A
 * slot's material is either shared or this renderer's instance; the shared setters store the first
 * kind, while the getters for instances turn a shared slot into an instance on first use. Copying
 * a renderer duplicates its instances but goes on referring to the same shared materials.
 */
#include "platform/world/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/world/Shape.h"

namespace platform {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      sortingLayerName(other.sortingLayerName),
      localBounds(other.localBounds),
      enabled_(other.enabled_) {
    // An instance taken in through SetMaterial is duplicated too, and the new renderer owns that
    // duplicate even though the original did not own its own.
    for (const Slot& s : other.slots_) {
        Slot copy;
        copy.instance = s.instance;
        if (s.instance && s.material) {
            copy.owned = std::make_unique<Material>(*s.material);
            copy.material = copy.owned.get();
        } else {
            copy.material = s.material;
        }
        // Moving the slot moves only the owning pointer, not the Material, so the handle set above
        // still refers to it.
        slots_.push_back(std::move(copy));
    }
}

bool Renderer::isVisible() const {
    return enabled_ && gameObject().HooksLive();
}

Bounds Renderer::bounds() const {
    Pose p = WorldPose(transform());
    // The local box is placed as an oriented box first, then enclosed: turned 45 degrees about y,
    // half extents (1, 1, 1) become about (1.41, 1, 1.41).
    Shape box;
    box.center = p.TransformPoint(localBounds.center);
    box.axis[0] = p.rotation * Vector3::right();
    box.axis[1] = p.rotation * Vector3::up();
    box.axis[2] = p.rotation * Vector3::forward();
    Vector3 e = Vector3::Scale(localBounds.extents, p.scale);
    box.half = {std::abs(e.x), std::abs(e.y), std::abs(e.z)};
    return box.Aabb();
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (const Slot& s : slots_) out.push_back(s.material.get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    slots_.clear();
    for (Material* m : materials) {
        Slot s;
        s.material = m;
        slots_.push_back(std::move(s));
    }
}

Material* Renderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_.front().material.get();
}

// Changes the first slot only. Dropping the owned copy ends the life of a pointer that material()
// gave out for it.
void Renderer::SetSharedMaterial(Material* material) {
    if (slots_.empty()) slots_.emplace_back();
    Slot& s = slots_.front();
    s.owned.reset();
    s.material = material;
    s.instance = false;
}

// The index must be below slots_.size(); material() adds a slot first when there is none. An empty
// slot gets a fresh material named "Default-Material (Instance)".
Material* Renderer::Instance(size_t index) {
    Slot& s = slots_[index];
    if (s.instance && s.material) return s.material.get();
    std::unique_ptr<Material> copy = s.material ? std::make_unique<Material>(*s.material)
                                                : std::make_unique<Material>("Default-Material");
    copy->name += " (Instance)";
    s.owned = std::move(copy);
    s.material = s.owned.get();
    s.instance = true;
    return s.owned.get();
}

Material* Renderer::material() {
    if (slots_.empty()) slots_.emplace_back();
    return Instance(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < slots_.size(); ++i) out.push_back(Instance(i));
    return out;
}

void Renderer::SetMaterial(Material* material) {
    if (slots_.empty()) slots_.emplace_back();
    Slot& s = slots_.front();
    s.owned.reset();
    s.material = material;
    // Null is not marked as an instance, and the next material() call fills the slot with a
    // default one.
    s.instance = material != nullptr;
}

void Renderer::SetMaterials(const std::vector<Material*>& materials) {
    slots_.clear();
    for (Material* m : materials) {
        Slot s;
        s.material = m;
        s.instance = m != nullptr;
        slots_.push_back(std::move(s));
    }
}

std::string Renderer::DescribeMaterials() const {
    std::vector<std::string> names;
    for (const Slot& s : slots_) {
        Material* m = s.material.get();
        Texture* tex = m ? m->mainTexture() : nullptr;
        if (!tex || tex->name.empty()) continue;
        // The linear search keeps first-seen order: textures Wood, Sky, Wood give "picture Wood,
        // picture Sky".
        if (std::find(names.begin(), names.end(), tex->name) == names.end())
            names.push_back(tex->name);
    }
    std::string out;
    for (auto& n : names) out += (out.empty() ? "picture " : ", picture ") + n;
    return out;
}

std::string Renderer::Describe() const {
    return DescribeMaterials();
}

}  // namespace platform
