#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

// Shows one of its preview models at a time and switches to a random one (possibly the same)
// every 10 to 20 seconds, the first time on its first frame.
class FxShopPreview : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> _modelsPreview;
    float timeRandomNextModel = 0;

    void Update() override;
    void RandomNextModel();
};
