/*
 * Changes scenes behind closed blinders as a chain of delayed steps: ChangeScene closes them and
 * waits, DoChangeScene starts the asynchronous load, Update polls it, and After opens them again.
 * sceneToLoad and operation carry the state from one step to the next. Blinders and spinner are
 * both optional.
 */
#include "ui/kit/SceneChanger.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/world/Camera.h"
#include "ui/TweenEasings.h"
#include "ui/Tweener.h"

namespace Brask {

void SceneChanger::Awake() {
    // The first instance stays; a later copy destroys its own game object and returns before it
    // can replace the shared pointer.
    if (instance && instance.get() != this) {
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void SceneChanger::Start() {
    if (!sceneToLoadAtStart.empty()) ChangeScene(sceneToLoadAtStart);
}

void SceneChanger::ChangeScene(const std::string& sceneName) {
    if (blinders) blinders->Close();
    if (spinner) Tweener::ScaleTo(spinner.get(), {1, 1, 1}, 0.2f, TweenEasings::BounceEaseOut, 0);
    sceneToLoad = sceneName;
    // The load waits for the blinders' full duration so that the switch happens out of sight;
    // without blinders the delay is 0.
    Invoke(
        "DoChangeScene", [this] { DoChangeScene(); }, blinders ? blinders->GetDuration() : 0);
}

void SceneChanger::DoChangeScene() {
    int index = platform::Engine::Current().SceneBuildIndex(sceneToLoad);
    if (index < 0) {
        platform::Debug::LogError("Scene '" + sceneToLoad + "' is not in the build");
        return;
    }
    operation = platform::SceneManager::LoadSceneAsync(index);
}

void SceneChanger::Update() {
    if (operation && operation->isDone()) {
        // Dropping the handle makes this branch run once per load; otherwise After would be
        // scheduled again every frame.
        operation.reset();
        Invoke(
            "After", [this] { After(); }, 0.1f);
    }
}

void SceneChanger::After() {
    if (blinders) blinders->Open();
    if (spinner) Tweener::ScaleTo(spinner.get(), {0, 0, 0}, 0.2f, TweenEasings::QuadraticEaseIn, 0);
}

void SceneChanger::AttachCamera() {
    if (canvas) canvas->worldCamera = platform::Camera::main();
}

}  // namespace Brask
