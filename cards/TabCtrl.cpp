/*
 * Keeps one rarity tab highlighted in step with the album's scroll position. A click moves the
 * highlight at once and starts a scroll, while other scrolling reaches OnChangeValue, which works
 * out the section from the position. Both routes share currId, and checkOnChangeValue mutes the
 * second one while a tab's scroll runs.
 */
#include "cards/TabCtrl.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/tween/UiTweens.h"
#include "services/GameGlobalManager.h"

// The tween is left out, so a copy does not take over the source's running scroll.
TabCtrl::TabCtrl(const TabCtrl& other)
    : Behaviour(other),
      posCheck(other.posCheck),
      content(other.content),
      buttonTabs(other.buttonTabs),
      currId(other.currId),
      checkOnChangeValue(other.checkOnChangeValue),
      _offSetY(other._offSetY) {}

void TabCtrl::SetTab(int id, bool on) {
    if (id < 0 || id >= static_cast<int>(buttonTabs.size())) return;
    if (ButtonTab* tab = buttonTabs[static_cast<size_t>(id)].get()) tab->SetBtnState(on);
}

void TabCtrl::Start() {
    for (int i = 0; i < static_cast<int>(buttonTabs.size()); ++i) SetTab(i, i == 0);
    checkOnChangeValue = true;
    _offSetY = platform::Engine::Current().screenHeight() / 2;
}

void TabCtrl::ClickTab(int id) {
    if (id == currId) return;
    GameGlobalManager::LogEventProxy("collection_screen_click",
                                     {"ui_name", "tab_" + std::to_string(id)});
    SetTab(currId, false);
    currId = id;
    SetTab(id, true);
    ScrollToRarity(id);
}

void TabCtrl::ScrollToRarity(int rarity) {
    tween.Kill(false);
    checkOnChangeValue = false;
    if (!content || rarity < 0 || rarity >= static_cast<int>(posCheck.size())) {
        // No scroll starts here, so no OnComplete will turn the flag back on.
        checkOnChangeValue = true;
        return;
    }
    platform::Ref<TabCtrl> self = this;
    tween = platform::tweens::AnchoredMoveY(
                *content, static_cast<float>(posCheck[static_cast<size_t>(rarity)]), kScrollSeconds)
                .OnComplete([self] {
                    if (self) self->checkOnChangeValue = true;
                });
}

void TabCtrl::OnChangeValue(platform::Vector2 /*value*/) {
    int id = CheckCurrId();
    if (id != currId && checkOnChangeValue) {
        SetTab(currId, false);
        currId = id;
        SetTab(currId, true);
    }
}

// Finds the first later section whose top, less the offset, is still below y, and returns the one
// before it. With collection 0 and an offset of 960, section 1 begins at 4268 - 960 = 3308, so y =
// 3307 gives 0 and y = 3308 gives 1. Past the last boundary the result is 5.
int TabCtrl::CheckCurrId() const {
    float y = content ? content->anchoredPosition().y : 0;
    for (int i = 1; i < static_cast<int>(posCheck.size()); ++i)
        if (y < static_cast<float>(posCheck[static_cast<size_t>(i)] - _offSetY)) return i - 1;
    return static_cast<int>(posCheck.size()) - 1;
}

void TabCtrl::ChangeCollection(int collection) {
    // CheckCurrId reads posCheck, so the new tops must be in place before it is called.
    posCheck = collection == 0 ? kPosCollection0 : kPosCollection1;
    SetTab(currId, false);
    currId = CheckCurrId();
    SetTab(currId, true);
}
