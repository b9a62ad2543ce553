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
      enabled_(other.enabled_),
      slots_(other.slots_) {
    for (Slot& s : slots_)
        if (s.own && s.material) s.material = std::make_shared<Material>(*s.material);
}

bool Renderer::isVisible() const {
    return enabled_ && gameObject().HooksLive();
}

Bounds Renderer::bounds() const {
    Pose p = WorldPose(transform());
    Shape box;
    box.center = p.TransformPoint(localBounds.center);
    box.axis[0] = p.rotation * Vector3::right();
    box.axis[1] = p.rotation * Vector3::up();
    box.axis[2] = p.rotation * Vector3::forward();
    Vector3 e = Vector3::Scale(localBounds.extents, p.scale);
    box.half = {std::abs(e.x), std::abs(e.y), std::abs(e.z)};
    return box.Aabb();
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
    std::vector<std::shared_ptr<Material>> out;
    for (const Slot& s : slots_) out.push_back(s.material);
    return out;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots_.clear();
    for (auto& m : materials) slots_.push_back({std::move(m), false});
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_.front().material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) slots_.emplace_back();
    slots_.front() = {std::move(material), false};
}

std::shared_ptr<Material>& Renderer::OwnSlot(size_t index) {
    Slot& s = slots_[index];
    if (!s.own) {
        s.material = s.material ? std::make_shared<Material>(*s.material)
                                : std::make_shared<Material>("Default-Material");
        s.material->name += " (Instance)";
        s.own = true;
    }
    return s.material;
}

std::shared_ptr<Material> Renderer::material() {
    if (slots_.empty()) slots_.emplace_back();
    return OwnSlot(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    for (size_t i = 0; i < slots_.size(); ++i) out.push_back(OwnSlot(i));
    return out;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) slots_.emplace_back();
    slots_.front() = {std::move(material), true};
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots_.clear();
    for (auto& m : materials) slots_.push_back({std::move(m), true});
}

std::string Renderer::DescribeMaterials() const {
    std::vector<std::string> names;
    for (const Slot& s : slots_) {
        if (!s.material) continue;
        auto tex = s.material->mainTexture();
        if (!tex || tex->name.empty()) continue;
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
