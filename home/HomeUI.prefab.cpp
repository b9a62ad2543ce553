/*
 * Builds the home screen's object tree in code and stores the parts in the HomeUI fields that its
 * methods later show, hide and move. Buttons that Awake does not hook, and the ad controllers, get
 * persistent listeners here. The order of creation matters at the end: the overlay, the holder for
 * the lifted button and the hint hand must follow the ordinary content in that order to lie above
 * it.
 */
#include "home/HomeUI.h"
#include "SDKTemplate/NativeAdItem.h"
#include "SDKTemplate/ShowHideBannerController.h"
#include "SDKTemplate/ShowInterstitialController.h"
#include "SDKTemplate/ShowRewardedController.h"
#include "platform/world/MeshRenderer.h"
#include "shell/CustomizeButton.h"
#include "shell/PowerGroup.h"
#include "shell/QuestButton.h"
#include "ui/UiPrefabs.h"

using namespace platform;

namespace {

// Gives the screen's ordinary buttons one type and a common default size; PVP passes a larger one.
Button* HomeButton(Transform& parent, const std::string& name, const std::string& caption,
                   Vector2 position, Vector2 size = {300, 140}) {
    return UiPrefabs::MakeButton<CustomizeButton>(parent, name, caption, position, size);
}

Image* Hand(Transform& parent, const std::string& name, Vector2 position) {
    Image* hand =
        UiPrefabs::Picture(parent, name, position, {110, 110}, "hint_hand", false, {1, 1, 1, 0.9f});
    // The hand overlaps the button it points at, so it must let presses through: the PVP hand at
    // {150, -360} lies on a button 420 wide centred at {0, -300}.
    hand->SetRaycastTarget(false);
    return hand;
}

}  // namespace

HomeUI* BuildHomeUI(Transform& dialogRoot) {
    using namespace UiPrefabs;
    HomeUI* home = Screen<HomeUI>(dialogRoot, "", {0.1f, 0.12f, 0.2f, 1});
    Transform& root = home->transform();

    // The 3D preview stands in the middle of the screen.
    GameObject* preview = GameObject::Create("AnimalPreview", &root);
    preview->transform().SetLocalPosition({0, 150, -200});
    preview->AddComponent<MeshRenderer>()->mesh = "AnimalPreview";
    home->modelAnimalPreview = preview;

    // Player panel: avatar (the info button), name and power.
    Image* player = Panel(root, "PlayerPanel", {0, 700}, {700, 180}, {0, 0, 0, 0.4f});
    auto* power = player->gameObject().AddComponent<PowerGroup>();
    home->_btnClickShowInfo =
        MakeButton(player->transform(), "Info", "", {-260, 0}, {150, 150}, {1, 1, 1, 1});
    // The info button's own image doubles as the avatar, so a press on the picture opens the user
    // info.
    power->avartar = home->_btnClickShowInfo->GetComponent<Image>();
    power->nameTxt = Label(player->transform(), "Name", "", 56, {60, 35}, {440, 80});
    power->powerTxt = Label(player->transform(), "Power", "", 48, {60, -45}, {440, 70});
    // Awake does not hook this button, so this listener is what connects it to its handler.
    home->_btnClickShowInfo->onClick.AddPersistentListener(home, &HomeUI::ShowInfoUser);

    home->_btnShop = HomeButton(root, "Shop", "Shop", {380, 420});
    home->_btnSetting = HomeButton(root, "Settings", "Settings", {380, 260});
    // Must be a QuestButton: HomeUI::UpdateQuestButton casts to that type, and a plain button
    // would never be refreshed.
    auto* quest =
        UiPrefabs::MakeButton<QuestButton>(root, "Quest", "Quests", {380, 100}, {300, 140});
    BuildQuestPreview(*quest);
    home->_btnQuest = quest;
    home->_btnRank = HomeButton(root, "Ranking", "Ranking", {380, -60});
    home->_btnArena = HomeButton(root, "Arena", "Arena", {-380, 420});
    home->_btnSpin = HomeButton(root, "Spin", "Spin", {-380, 260});
    // The two buttons of their own show a paced interstitial and a rewarded ad.
    auto* arenaAd = home->_btnArena->gameObject().AddComponent<ShowInterstitialController>();
    arenaAd->placement = "home_arena";
    arenaAd->gameState = "home";
    // Awake also hooks OnClickArena and OnClickSpin, but their bodies are empty, so what a click
    // does comes from the ad controllers' listeners.
    home->_btnArena->onClick.AddPersistentListener(arenaAd, &ShowInterstitialController::Show);
    auto* spinAd = home->_btnSpin->gameObject().AddComponent<ShowRewardedController>();
    spinAd->placement = "home_spin";
    spinAd->gameState = "home";
    home->_btnSpin->onClick.AddPersistentListener(spinAd, &ShowRewardedController::Show);
    // Without a rewarded ad the press would give no response, so the controller's event leads to
    // the toast.
    spinAd->onRewardedAdsNotAvailable.AddPersistentListener(home, &HomeUI::ShowNoVideoToast);

    home->_btnPvp = HomeButton(root, "PVP", "PVP", {0, -300}, {420, 160});
    home->_btnPvp->onClick.AddPersistentListener(home, &HomeUI::OnClickPvp);
    home->_handTutorial = &Hand(root, "HandPvp", {150, -360})->gameObject();

    Image* nativeAds = Panel(root, "NativeAds", {0, -520}, {900, 140}, {0, 0, 0, 0.25f});
    // The panel is only a background and must not take presses itself.
    nativeAds->SetRaycastTarget(false);
    home->_nativeAdsTf = &nativeAds->gameObject();
    BuildNativeAdItem(nativeAds->transform(), "tallyfold/native", {900, 140});

    Image* bottom = Panel(root, "Bottom", {0, -790}, {1080, 260}, {0, 0, 0, 0.5f});
    home->_bottom = &bottom->gameObject();
    // Created first in the bar; ShowFirstVisitHint relies on that place when it puts the button
    // back as first sibling.
    home->_btnCollect = HomeButton(bottom->transform(), "BuyPack", "Buy Pack", {0, 0});
    home->_btnListCardCollection =
        HomeButton(bottom->transform(), "Collection", "Collection", {-340, 0});
    home->_btnSelectMode = HomeButton(bottom->transform(), "MiniGames", "Mini-games", {340, 0});

    // The bottom banner's area, kept closed until a banner shows.
    AddBannerKeeper(root);

    // First visit: the overlay blocks everything but the card-store button, lifted above it.
    Image* block = Backdrop(root, "Block", {0, 0, 0, 0.6f});
    // Stays off until ShowFirstVisitHint turns it on, so on later visits nothing is blocked.
    block->gameObject().SetActive(false);
    home->_objBlock = &block->gameObject();
    // An empty holder stretched over the root. Being created after the overlay, it puts a button
    // moved into it in front, where it can still be pressed.
    RectTransform* lift = CreateUIObject("CardStoreLift", &root);
    lift->Stretch();
    home->_tfCardStoreParent = lift;
    // The bar is centred at -790 and the button at 0 within it, so the hand sits 120 to the right
    // of the button's centre and 70 above it. It is created last to lie over the lifted button.
    Image* hand = Hand(root, "HandBuyPack", {120, -720});
    // RevealHint switches it on once the first-visit delay has passed.
    hand->gameObject().SetActive(false);
    home->_handTutorialBuyPack = &hand->gameObject();
    return home;
}
