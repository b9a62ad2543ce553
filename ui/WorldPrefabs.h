#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/world/Material.h"
#include "platform/world/PictureLibrary.h"
#include "platform/world/TextMesh.h"

// Building blocks of the authored 3D templates, in world units. Each takes the parent first and
// the object's name second.
namespace WorldPrefabs {

// A renderer of `mesh` with bounds of `size` around its origin and a material of its own, the
// named picture as its main texture (none when `picture` is empty); inactive unless `shown`.
template <class R>
R* Mesh(platform::Transform& parent, const std::string& name, const std::string& mesh,
        const std::string& picture, platform::Vector3 size, bool shown = true) {
    platform::GameObject* go = platform::GameObject::Create(name, &parent);
    R* renderer = go->AddComponent<R>();
    renderer->mesh = mesh;
    renderer->localBounds = platform::Bounds{platform::Vector3::zero(), size};
    platform::Material* material = platform::Material::Create(mesh);
    if (!picture.empty()) material->SetMainTexture(platform::PictureLibrary::LoadTexture(picture));
    renderer->SetSharedMaterial(material);
    go->SetActive(shown);
    return renderer;
}

// A 3D text at `at` with characters of `size`.
inline platform::TextMesh* Words(platform::Transform& parent, const std::string& name,
                                 platform::Vector3 at, float size) {
    platform::GameObject* go = platform::GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    auto* text = go->AddComponent<platform::TextMesh>();
    text->characterSize = size;
    return text;
}

}  // namespace WorldPrefabs
