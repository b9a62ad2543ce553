#pragma once

#include <memory>

#include "platform/core/Scene.h"

namespace platform {

class SceneManager {
public:
    // A single load destroys every object not marked to survive; it takes effect at the
    // start of the next frame.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene& GetActiveScene();
    static int sceneCount();
    static Scene& GetSceneAt(int index);
};

}  // namespace platform
