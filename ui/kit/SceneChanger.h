#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "ui/kit/Blinders.h"

namespace Brask {

// A persistent loader: closes the curtains, loads a scene by name in the background and opens
// them again, with a loading indicator.
class SceneChanger : public platform::Behaviour {
public:
    platform::Ref<Blinders> blinders;
    platform::Ref<platform::Transform> spinner;
    std::string sceneToLoadAtStart;
    platform::Ref<platform::Canvas> canvas;
    std::string sceneToLoad;
    std::shared_ptr<platform::AsyncOperation> operation;

    static SceneChanger* Instance() { return instance.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void ChangeScene(const std::string& sceneName);
    // Starts the background load of sceneToLoad; an unknown name logs an error.
    void DoChangeScene();
    void After();
    void AttachCamera();

private:
    inline static platform::Ref<SceneChanger> instance;
};

}  // namespace Brask
