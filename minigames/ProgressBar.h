#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenPlayer.h"

// The round's countdown bar. Once armed (after the start delay) it waits for the player's first
// touch, then counts down every frame to 0 and no further. The remaining share of the time
// against the milestones, one per star in ascending order, gives the round's stars.
class ProgressBar : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textTime;
    std::vector<float> mileStonePercent;  // shares of the whole time, ascending, 0 to 1
    std::vector<platform::Ref<platform::GameObject>> milestone;
    std::vector<platform::Ref<platform::Image>> starActive;
    float maxPosMileStone = 0;  // length of the bar in local units
    platform::Ref<platform::Image> fill;
    float currentTime = 0;
    float totalTime = 0;
    bool onStart = false;  // armed: start delay over, round not ended
    bool onTouch = false;  // touched since armed: the time runs
    platform::Ref<platform::TweenPlayer> animShow;

    // A countdown of totalTime seconds, armed after delayStart seconds of game time.
    void InitProcess(int totalTime, float delayStart);
    void ShowAnim();
    void EndProces();
    void SetupMileStone();
    void UpdateFill();
    void UpdateText();
    int GetStarLevel() const;

    // Minutes and seconds of the duration, two digits each ("01:05"); hours are dropped.
    static std::string FormatTime(int totalSeconds);

    void Update() override;
};
