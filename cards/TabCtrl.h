#pragma once

#include <array>
#include <vector>

#include "cards/ButtonTab.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

// The album's rarity tabs: a tab scrolls the album to its section, and the highlight follows
// the scroll position (except while a tab's scroll runs). Section tops are fixed per
// collection, in units of the scroll content's anchored Y.
class TabCtrl : public platform::Behaviour {
public:
    static constexpr float kScrollSeconds = 0.5f;
    static constexpr std::array<int, 6> kPosCollection0{0, 4268, 9448, 13716, 17076, 19070};
    static constexpr std::array<int, 6> kPosCollection1{0, 2902, 7626, 11440, 14345, 16015};

    std::array<int, 6> posCheck = kPosCollection0;
    platform::Ref<platform::RectTransform> content;    // the scroll content
    std::vector<platform::Ref<ButtonTab>> buttonTabs;  // by rarity
    int currId = 0;
    platform::Tween tween;  // the running scroll
    bool checkOnChangeValue = false;
    int _offSetY = 0;

    // The first tab on, the others off; the highlight follows scrolling; the offset is half
    // the screen height.
    void Start() override;

    void ClickTab(int id);
    // Scrolls to the section's top in 0.5 s; the highlight stays until the scroll has ended.
    void ScrollToRarity(int rarity);
    // The scroll view's value-changed event (its value is not used).
    void OnChangeValue(platform::Vector2 value = {});
    // The section whose top is within half a screen height of the scroll position.
    int CheckCurrId() const;
    void ChangeCollection(int collection);

    TabCtrl() = default;
    TabCtrl(const TabCtrl& other);

private:
    void SetTab(int id, bool on);
};
