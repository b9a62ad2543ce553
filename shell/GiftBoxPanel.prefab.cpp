/*
 * Builds the gift popup's tree, switched off, and fills the panel's fields with the parts it
 * drives. Icon makes one reward picture, Box joins two of them with a button, an animator and an
 * amount label, and BuildGiftBoxPanel sets three boxes into the window with the close and
 * claim-all buttons. The animator controller is built once and shared by the boxes, each of which
 * has its own Animator.
 */
#include <memory>
#include <string>

#include "platform/ui/UiParticleEmitter.h"
#include "platform/world/AnimatorController.h"
#include "shell/GiftBoxPanel.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace UiPrefabs;

namespace {

// A holder with the sparkle emitter (off until its box is opened) and the icon inside it.
GameObject* Icon(const std::string& name, Transform* box, const std::string& sprite) {
    RectTransform* holder = Node(*box, name + "Holder", {0, 20}, {140, 140});
    auto* sparkle = holder->gameObject().AddComponent<UiParticleEmitter>();
    sparkle->count = 12;
    sparkle->playOnEnable = true;
    // With playOnEnable set, switching the emitter on is enough to start its sparkles.
    sparkle->SetEnabled(false);
    Image* icon = Picture(*holder, name + "Icon", {0, 0}, {120, 120}, sprite);
    icon->gameObject().SetActive(false);
    // Hands back the picture, not the holder; the emitter is on the picture's parent.
    return &icon->gameObject();
}

BoxItem* Box(int id, Transform* parent, float x,
             const std::shared_ptr<const AnimatorController>& controller) {
    Button* button = SpriteButton(*parent, "Box" + std::to_string(id), {x, 0}, {260, 300},
                                  "gift_box_closed", "");
    GameObject& go = button->gameObject();
    auto* box = go.AddComponent<BoxItem>();
    box->clickBtn = button;
    auto* animator = go.AddComponent<Animator>();
    animator->SetController(controller);
    box->anim = animator;
    // The order gives the indexes: 0 is gold, 1 is gem.
    box->icons = {Ref<GameObject>(Icon("Gold", &go.transform(), "icon_reward_gold")),
                  Ref<GameObject>(Icon("Gem", &go.transform(), "icon_reward_gem"))};
    box->numTxt = Label(go.transform(), "Amount", "", 40, {0, -110}, {200, 60});
    return box;
}

}  // namespace

GiftBoxPanel* BuildGiftBoxPanel(Transform& dialogRoot) {
    RectTransform* root = Stretched(dialogRoot, "GiftBoxPanel");
    // Off before the panel is added, so that Awake runs with the buttons and boxes in place; it
    // attaches nothing to a part that is still null.
    root->gameObject().SetActive(false);
    auto* panel = root->gameObject().AddComponent<GiftBoxPanel>();

    Image* backdrop = Picture(*root, "Background", {0, 0}, {0, 0}, "", true, {0, 0, 0, 0.75f});
    backdrop->rectTransform()->Stretch();
    auto* background = backdrop->gameObject().AddComponent<Button>();
    background->SetTargetGraphic(backdrop);
    panel->m_BgBtn = background;

    Image* window = Picture(*root, "Window", {0, 0}, {1000, 1000}, "bg_gift_box", true);
    Label(window->transform(), "Title", "Gift Box", 60, {0, 400}, {800, 100});
    panel->m_TimeTxt = Label(window->transform(), "Timer", "", 44, {0, 300}, {400, 70});
    // Keeps the object and not the text, because the panel only switches the prompt on and off.
    panel->m_ChooseGiftTxt =
        &Label(window->transform(), "ChooseGift", "Pick a gift", 44, {0, 200}, {800, 70})
             ->gameObject();

    auto controller = std::make_shared<AnimatorController>();
    controller->name = "GiftBox";
    controller->states = {AnimatorState("Closed", AnimationClip("gift_box_closed", 1, true)),
                          AnimatorState("Openbox", AnimationClip("gift_box_open", 0.8f))};
    controller->defaultState = "Closed";
    // ClickShow gets the array position, so the boxes must stay in the order of their numbers.
    // Boxes 260 wide set 300 apart leave gaps of 40.
    panel->boxItems = {Ref<BoxItem>(Box(0, &window->transform(), -300, controller)),
                       Ref<BoxItem>(Box(1, &window->transform(), 0, controller)),
                       Ref<BoxItem>(Box(2, &window->transform(), 300, controller))};

    panel->m_CloseBtn =
        SpriteButton(window->transform(), "Close", {420, 420}, {140, 110}, "btn_close", "Close");
    Button* claimAll = SpriteButton(window->transform(), "ClaimAll", {0, -380}, {480, 140},
                                    "btn_claim_all_ads", "Claim all");
    // Reveal shows it after the other two boxes have been opened.
    claimAll->gameObject().SetActive(false);
    panel->m_ClaimAllBtn = claimAll;
    return panel;
}
