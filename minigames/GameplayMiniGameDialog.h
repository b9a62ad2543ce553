#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/kit/dialog/Dialog.h"
#include "minigames/ProgressBar.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

// The round HUD of the card mini-games: the countdown bar with its stars, a skip button and a
// dark veil at the start of a round. While it is shown the 3D table wears materials[0], after
// it is hidden materials[1].
class GameplayMiniGameDialog : public Brask::Dialog {
public:
    platform::Ref<ProgressBar> progressBar;
    platform::Ref<platform::Button> buttonSkip;
    platform::Ref<platform::Image> imgBackground;
    platform::Ref<platform::MeshRenderer> tableMesh;
    std::vector<platform::Ref<platform::Material>> materials;

    void Awake() override;
    void Show(Action onShow) override;
    void Hide(Action onHide) override;

    // A round of totalTime seconds whose countdown is armed after `delay` seconds: the bar
    // out of sight until it shows after 1 s, the skip button from 5 s.
    void InitMiniGame(int totalTime, float delay);
    void ShowProgressBar();
    void ShowSkipBtn();
    // Ends the current round at once when ads are removed, otherwise after a watched
    // rewarded ad; the round counts as skipped. Does nothing once the round has ended.
    void OnClickSkips();
    void EndMiniGame();
    int GetStarLevel() const;

private:
    void SetTableMaterial(size_t index);
};

// The HUD, hidden, under the dialog root; the table mesh is set by the game scene.
GameplayMiniGameDialog* BuildGameplayMiniGameDialog(platform::Transform& dialogRoot);

// The authored values of the countdown bar (assets/minigame_hud.json): one milestone share
// per star, ascending, each from 0 to 1, and the bar's length.
struct MiniGameHudData {
    static constexpr const char* kFile = "minigame_hud.json";

    std::vector<float> mileStonePercent;
    float maxPosMileStone = 0;

    // Throws AssetError naming the file and the entry.
    static MiniGameHudData Parse(const nlohmann::json& document, std::string_view file);
    static MiniGameHudData Load(std::string_view file = kFile);
};
