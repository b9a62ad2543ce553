/*
 * Builds the victory and defeat screens in code and stores their widgets in the dialogs' fields.
 * Each builder makes the screen root, hangs panels, labels and buttons under it, and keeps the
 * pointers the dialog needs later. Two local helpers supply the coin stream, used by both screens,
 * and the skeleton data, used by the victory screen. The victory dialog null-checks its widgets,
 * so one left unset here, such as VFXWin, is simply skipped.
 */
#include <memory>
#include <string>

#include "SDKTemplate/ShowHideMrecController.h"
#include "minigames/FaildMinigameDialog.h"
#include "minigames/RewardMiniGameDialog.h"
#include "platform/ui/TweenTracks.h"
#include "ui/UiPrefabs.h"

using namespace platform;

namespace {

// The emitter gets an object of its own under the screen root. On the victory screen its events
// drive the coin sound and the closing of the dialog.
UiParticleEmitter* CoinStream(Transform& parent) {
    RectTransform* holder = CreateUIObject("CoinStream", &parent);
    auto* coins = holder->gameObject().AddComponent<UiParticleEmitter>();
    coins->count = 10;
    return coins;
}

// The single "default" skin is enough for a skeleton whose skin is never switched, such as the
// banner's.
std::shared_ptr<SkeletonData> Skeleton(std::vector<SkeletonData::Animation> animations,
                                       std::vector<std::string> skins = {"default"}) {
    auto data = std::make_shared<SkeletonData>();
    data->animations = std::move(animations);
    data->skins = std::move(skins);
    return data;
}

}  // namespace

RewardMiniGameDialog* BuildRewardMiniGameDialog(Transform& dialogRoot) {
    auto* screen = UiPrefabs::Screen<RewardMiniGameDialog>(dialogRoot, "", {0, 0, 0, 0.85f});
    Transform& root = screen->transform();

    Image* banner = UiPrefabs::Panel(root, "Victory", {0, 560}, {800, 240}, {0.9f, 0.7f, 0.1f, 1});
    UiPrefabs::Label(banner->transform(), "Title", "Victory!", 90, {0, 0}, {800, 200});
    auto* win = banner->gameObject().AddComponent<SkeletalAnimation2D>();
    // Animation names are a contract with RewardMiniGameDialog, which plays "final_win" here and
    // "Star" on the star row. A rename has to be made in both places.
    win->skeletonData = Skeleton({{"final_win", 1.5f}});
    screen->skelWin = win;

    RectTransform* stars = CreateUIObject("Stars", &root);
    stars->SetAnchoredPosition({0, 300});
    stars->SetSizeDelta({600, 160});
    auto* starAnim = stars->gameObject().AddComponent<SkeletalAnimation2D>();
    // One skin for each result from zero to three stars, because StarSequence forms the skin name
    // from the count.
    starAnim->skeletonData =
        Skeleton({{"Star", 1.0f}}, {"default", "Star_0", "Star_1", "Star_2", "Star_3"});
    screen->skelStar = starAnim;
    for (int i = 0; i < 3; ++i) {
        // The x offsets come to -180, 0 and 180, which centers the row on its middle star.
        Image* star = UiPrefabs::Panel(stars->transform(), "Star" + std::to_string(i),
                                       {-180.0f + 180.0f * static_cast<float>(i), 0}, {150, 150},
                                       {1, 0.85f, 0.2f, 1});
        UiPrefabs::Label(star->transform(), "Mark", "\u2605", 80, {0, 0}, {150, 150});
        // Stars start hidden; StarSequence later turns on as many as were earned.
        star->gameObject().SetActive(false);
        // The order of adding is the order of lighting, so the leftmost star is index 0 and comes
        // on first.
        screen->starActive.emplace_back(star);
    }

    Image* panel =
        UiPrefabs::Panel(root, "RewardPanel", {0, -80}, {800, 420}, {0.2f, 0.2f, 0.3f, 1});
    UiPrefabs::Label(panel->transform(), "Caption", "Gold", 50, {0, 150}, {600, 80});
    screen->txtRewardAmount =
        UiPrefabs::Label(panel->transform(), "Amount", "0", 90, {0, 50}, {600, 120});
    // Made with an empty caption because the button carries two labels of its own: a fixed "x2"
    // and the amount InitReward writes. The fixed text agrees with that amount only while
    // rewardMultiplier is 2.
    screen->_btnReward = UiPrefabs::MakeButton(panel->transform(), "Double", "", {0, -120},
                                               {500, 140}, {0.2f, 0.7f, 0.3f, 1});
    UiPrefabs::Label(screen->_btnReward->transform(), "Caption", "x2", 50, {-120, 0}, {200, 120});
    screen->txtRewardAds = UiPrefabs::Label(screen->_btnReward->transform(), "AmountX2", "0", 60,
                                            {100, 0}, {260, 120});
    auto* entry = panel->gameObject().AddComponent<TweenPlayer>();
    entry->duration = 0.4f;
    // Scales the same panel that SetupShow hides and later activates, so it grows from half to
    // full size as it appears.
    entry->AddTrack<ScaleTrack>(&panel->transform(), Vector3{0.5f, 0.5f, 1}, Vector3{1, 1, 1});
    screen->animReward = entry;

    // A child of the root and not of the reward panel, so it can stay hidden after the panel is
    // shown.
    screen->_btnClaim = UiPrefabs::MakeButton(root, "Claim", "Claim", {0, -520}, {500, 160});
    screen->VFXCoin = CoinStream(root);
    return screen;
}

// The defeat screen has a single claim button, with no stars and no multiplied amount.
FaildMinigameDialog* BuildFaildMinigameDialog(Transform& dialogRoot) {
    auto* screen = UiPrefabs::Screen<FaildMinigameDialog>(dialogRoot, "", {0, 0, 0, 0.85f});
    Transform& root = screen->transform();
    UiPrefabs::Label(root, "Title", "Defeat", 90, {0, 560}, {800, 200});
    Image* panel = UiPrefabs::Panel(root, "RewardPanel", {0, 0}, {800, 360}, {0.2f, 0.2f, 0.3f, 1});
    UiPrefabs::Label(panel->transform(), "Caption", "Gold", 50, {0, 110}, {600, 80});
    screen->_txtGold =
        UiPrefabs::Label(panel->transform(), "Amount", "0", 90, {0, -20}, {600, 120});
    screen->_btnClaimReward = UiPrefabs::MakeButton(root, "Claim", "Claim", {0, -420}, {500, 160});
    screen->VfxCoin = CoinStream(root);
    // A medium rectangle while the defeat screen is open.
    root.gameObject().AddComponent<ShowHideMrecController>()->bannerPosition =
        BannerPosition::Bottom;
    return screen;
}
