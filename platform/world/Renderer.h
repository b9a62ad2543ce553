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
// Materials: the shared ones are assigned to the renderer (and may be used by others).
// material()/materials() give the renderer's own instances, copying a shared material the
// first time (the copy lives and dies with the renderer), so changes stay on this
// renderer. SetMaterial uses a material as this renderer's instance without copying. A
// copy of the renderer (as made by Instantiate) gets its own copies of the instances.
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

    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);

    Material* material();
    std::vector<Material*> materials();
    void SetMaterial(Material* material);
    void SetMaterials(const std::vector<Material*>& materials);

    virtual std::string Describe() const;

protected:
    // "picture NAME" for each distinct named main texture of the materials.
    std::string DescribeMaterials() const;

private:
    struct Slot {
        Ref<Material> material;
        std::unique_ptr<Material> owned;  // an instance made by this renderer
        bool instance = false;
    };
    Material* Instance(size_t index);

    bool enabled_ = true;
    std::vector<Slot> slots_;
};

}  // namespace platform
