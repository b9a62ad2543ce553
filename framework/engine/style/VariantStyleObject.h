#pragma once

#include <string>
#include <vector>

#include "framework/engine/core/FeedBackAction.h"

namespace Tarnwick {

struct VariantStyleInfo {
    std::string styleName;
    platform::Ref<WispEngine::Core::FeedBackAction> feedBackAction;
};

// Plays the feedback action registered under a style name.
class VariantStyleObject : public platform::Behaviour {
public:
    std::vector<VariantStyleInfo> datas;

    // The first entry of that exact name raises its action's play event, when it has one.
    void ExecuteStyle(const std::string& style) {
        for (auto& d : datas) {
            if (d.styleName != style) continue;
            if (d.feedBackAction) d.feedBackAction->onPlayEvent.Invoke();
            return;
        }
    }
};

}  // namespace Tarnwick
