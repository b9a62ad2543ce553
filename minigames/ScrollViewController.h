#pragma once

#include <vector>

#include "minigames/SelectMiniGameButton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

// The hub's carousel: the tile nearest the horizontal scroll position is the current one (full
// size, launched by the play button); the arrows scroll one tile at a time. The play button
// takes taps on an unlocked tile, and on every tile while none is unlocked yet (a new player's
// way into the first rounds).
class ScrollViewController : public platform::Behaviour {
public:
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::RectTransform> content;
    platform::Ref<platform::Button> previousButton;
    platform::Ref<platform::Button> nextButton;
    int currItemIndex = 0;
    std::vector<platform::Ref<platform::Transform>> m_ListTransform;
    std::vector<platform::Ref<SelectMiniGameButton>> selectMiniGameButtons;
    platform::Ref<platform::Button> playBtn;
    platform::Tween tween;

    void Start() override;
    // The tile lists from the content's active children, in order.
    void Rebuild();
    // The tile at the scroll position: clamp(position, 0, 1) x (count - 1), halves to even.
    int IndexAtScrollPosition() const;
    void OnPositionChanged();
    void Next();
    void Previous();
    void ClickPlay();
    float GetNormalizedPositionOfItem(const platform::RectTransform& item) const;
    // x and y to `scale` linearly over 0.25 s / animationSpeed of real time.
    void ScaleToScale(platform::Transform* tf, platform::Vector3 scale, float animationSpeed = 1);

private:
    bool AnyTileUnlocked() const;
    platform::Transform* Visual(int index) const;
    void MoveTo(int index);
    platform::Routine ScaleToScaleInternal(platform::Ref<platform::Transform> tf,
                                           platform::Vector3 scale, float animationSpeed);
};
