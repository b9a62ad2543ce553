#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/world/Material.h"

namespace platform {

// Something drawn, as data: its materials, drawing order and local box. Nothing is drawn
// in this build; front ends ask Describe() what it shows.
//
// Materials: the shared ones are those assigned to the renderer (often shared with other
// renderers). material()/materials() give the renderer's own instances, copying a shared
// material the first time, so changes stay on this renderer. A copy of the renderer (as
// made by Instantiate) gets its own copies of those instances.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    // Enabled and on an object active in a loaded scene.
    bool isVisible() const;

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    Bounds localBounds{Vector3::zero(), Vector3::one()};
    // World axis-aligned box around localBounds.
    Bounds bounds() const;

    std::vector<std::shared_ptr<Material>> sharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    std::shared_ptr<Material> material();
    std::vector<std::shared_ptr<Material>> materials();
    // Uses the given material as the renderer's own (no copy).
    void SetMaterial(std::shared_ptr<Material> material);
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    virtual std::string Describe() const;

protected:
    // "picture NAME" for each distinct named main texture of the materials.
    std::string DescribeMaterials() const;

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool own = false;
    };
    std::shared_ptr<Material>& OwnSlot(size_t index);

    bool enabled_ = true;
    std::vector<Slot> slots_;
};

}  // namespace platform
