#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A loaded scene and its root objects in order.
struct Scene {
    int buildIndex = -1;
    std::string name;
    int handle = 0;
    bool isLoaded = true;
    bool building = false;  // hooks wait until the scene's objects all exist
    std::vector<GameObject*> roots;

    int rootCount() const { return static_cast<int>(roots.size()); }
};

enum class LoadSceneMode { Single, Additive };

// The progress of an asynchronous scene load; it completes on a later frame.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    std::function<void()> completed;

private:
    friend class SceneRegistry;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace platform
