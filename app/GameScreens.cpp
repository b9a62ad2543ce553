#include "app/GameScreens.h"

#include <string>

#include "SDKTemplate/PanelReward.h"
#include "battle/GameBattle.h"
#include "data/DataManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "minigames/MemorizeCardController.h"
#include "platform/core/Objects.h"
#include "platform/world/WorldTaps.h"

namespace tallyfold {

using namespace platform;

std::vector<ScreenEntry> OpenDialogs() {
    Brask::DialogManager* registry = Brask::DialogManager::Instance();
    Transform* root = registry ? registry->parrentAllDialog.get() : nullptr;
    if (!root) return DefaultScreens();
    std::vector<ScreenEntry> out;
    for (int i = root->childCount() - 1; i >= 0; --i) {
        GameObject& child = root->GetChild(i)->gameObject();
        // The reward pop-up is a panel of its own holder, listed while it is open.
        if (auto* popup = child.GetComponent<PanelReward>()) {
            if (popup->uiElement && popup->uiElement->gameObject().activeInHierarchy())
                out.push_back({"PanelReward", &popup->uiElement->gameObject()});
            continue;
        }
        if (!child.activeInHierarchy() || !child.GetComponent<Brask::Dialog>()) continue;
        const std::string& name = child.name();
        const size_t slash = name.rfind('/');
        out.push_back({slash == std::string::npos ? name : name.substr(slash + 1), &child});
    }
    return out;
}

StateLines PlayerState() {
    // Looked up, never made: the splash scene has no player-data root.
    DataManager* data = FindObjectOfType<DataManager>();
    if (!data || !data->resData) return {};
    auto text = [](int v) { return std::to_string(v); };
    return {{"gold", text(data->resData->Gold())},
            {"gems", text(data->resData->Gem())},
            {"minigames_started", text(data->CountPlayMiniGame())},
            {"minigames_ended", text(data->CountPlayMiniGameEnd())},
            {"packs_bought", text(data->CountCardBought())},
            {"login_days", text(data->LoginDay())},
            {"pvp_score", text(data->ScorePVP())},
            {"pvp_played", text(data->CountPlayPVP())},
            {"pvp_won", text(data->CountWinPVP())}};
}

std::vector<TappableEntry> MemoryCards() {
    std::vector<TappableEntry> out;
    auto* round = FindObjectOfType<MemorizeCardController>();
    if (!round) return out;
    for (size_t i = 0; i < round->_listMem.size(); ++i) {
        CardMemorize* card = round->_listMem[i].get();
        if (!card || !card->gameObject().activeInHierarchy()) continue;
        const std::string face =
            card->FaceUp() ? card->CardData().CardDataSO.NameCard : "face down";
        out.push_back({"card " + std::to_string(i + 1) + ": " + face,
                       AimAtWorldObject(card->gameObject()).screenPoint, &card->gameObject()});
    }
    return out;
}

std::vector<std::string> BattleNotices() {
    GameBattle* battle = FindObjectOfType<GameBattle>();
    return battle ? battle->StatusLines() : std::vector<std::string>{};
}

}  // namespace tallyfold
