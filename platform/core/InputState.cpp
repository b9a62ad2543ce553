/*
 * Turns injected input into per-frame state. BeginFrame compares the pointer with its previous
 * state to find the down and up edges, and moves queued key presses into the lists that the key
 * queries read until the next call.
 */
#include "platform/core/InputState.h"

#include <algorithm>

namespace platform {

namespace {
bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

void InputState::BeginFrame() {
    pointer_.position = injectedPointer_;
    pointer_.down = injectedDown_ && !prevDown_;
    pointer_.up = !injectedDown_ && prevDown_;
    pointer_.held = injectedDown_;
    prevDown_ = injectedDown_;

    keysUp_.clear();
    // Releases come before new presses, so a key queued in two successive frames reports both up
    // and down in the second and stays held.
    for (KeyCode k : keysReleaseNext_) {
        std::erase(keysHeld_, k);
        keysUp_.push_back(k);
    }
    keysReleaseNext_ = keysDownQueued_;
    keysDown_ = keysDownQueued_;
    for (KeyCode k : keysDownQueued_)
        if (!Contains(keysHeld_, k)) keysHeld_.push_back(k);
    keysDownQueued_.clear();
}

bool InputState::KeyDown(KeyCode key) const {
    return Contains(keysDown_, key);
}
bool InputState::KeyHeld(KeyCode key) const {
    return Contains(keysHeld_, key);
}
bool InputState::KeyUp(KeyCode key) const {
    return Contains(keysUp_, key);
}

void InputState::SetKeyHeld(KeyCode key, bool held) {
    if (held) {
        if (!Contains(keysHeld_, key)) keysHeld_.push_back(key);
    } else {
        std::erase(keysHeld_, key);
    }
}

}  // namespace platform
