#include "shell/HomeScreenLinks.h"

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "shell/QuestButton.h"

HomeScreenLinks& HomeScreenLinks::Current() {
    return platform::Engine::Current().Extension<HomeScreenLinks>();
}

void HomeScreenLinks::SetPreviewModelShown(bool shown) {
    if (auto& l = Current(); l.setPreviewModelShown) l.setPreviewModelShown(shown);
}

void HomeScreenLinks::SetNativeAdsShown(bool shown) {
    if (auto& l = Current(); l.setNativeAdsShown) l.setNativeAdsShown(shown);
}

void HomeScreenLinks::UpdateQuestButton() {
    if (auto& l = Current(); l.updateQuestButton) {
        l.updateQuestButton();
        return;
    }
    for (QuestButton* button : platform::FindObjectsOfType<QuestButton>(true))
        button->UpdateButton();
}
