#include "cards/CardStoreDialog.h"

#include <algorithm>

#include "cards/CardLinks.h"
#include "cards/IngameCardBoxDialog.h"
#include "data/DataManager.h"
#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "services/GameGlobalManager.h"

void CardStoreDialog::Awake() {
    if (_btnClose) _btnClose->onClick.AddListener(this, &CardStoreDialog::OnClose);
}

void CardStoreDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    ActiveObjBlock(false);
    isClickBuyedPack = false;
    timeStartShowCardStore = platform::Clock::Now();
    GameGlobalManager::LogEventProxy(TrackingData::CardStoreScreenShowEventName);
    CardLinks::ShowGold();
    CardLinks::ShowGem();
    if (_shopItemPackUI) _shopItemPackUI->Show();
    DataManager* data = CardLinks::Data();
    if (_txtTitle)
        _txtTitle->SetText("COLLECTION 0" + std::to_string((data ? data->ThemeSelected() : 0) + 1));
    if (_btnClose)
        _btnClose->gameObject().SetActive(!CardLinks::IsTutorialInProgress() && data &&
                                          data->CountPlayMiniGame() > 1);
    for (const auto& slot : _listNativeAds)
        if (slot) slot->SetSiblingIndex(platform::Random::Range(1, 4));
}

void CardStoreDialog::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    const double seconds = (platform::Clock::Now() - timeStartShowCardStore).TotalSeconds();
    GameGlobalManager::LogEventProxy(
        TrackingData::CardStoreScreenHideEventName,
        {TrackingData::TimeDurationParamName, std::max(0, static_cast<int>(seconds)),
         TrackingData::IsClickBuyPackParamName, isClickBuyedPack});
}

void CardStoreDialog::ActiveObjBlock(bool shown) {
    if (_objBlock) _objBlock->SetActive(shown);
}

void CardStoreDialog::OnClose() {
    Hide(nullptr);
    if (CardLinks::IsBackHome()) {
        CardLinks::ShowHome(false);
        return;
    }
    if (auto* screen = Brask::DialogManager::Show<IngameCardBoxDialog>(false))
        screen->ShowCardBox();
    CardLinks::ShowHomeModel(true);
}
