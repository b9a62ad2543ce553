/*
 * Marks its object at Awake so that scene loads keep it.
 */
#include "minigames/runner/PersistentObjects.h"

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

void PersistentObjects::Awake() {
    platform::DontDestroyOnLoad(gameObject());
}
