/*
 * Builds the gift button with its animator, ready effect and label, and hands each part to the
 * controller, whose refresh later drives them.
 */
#include <memory>

#include "platform/world/AnimatorController.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace UiPrefabs;

GiftBoxBtnCtrl* BuildGiftBoxBtnCtrl(Transform& dialogRoot) {
    const GiftBoxData data = GiftBoxData::Load();
    // In the home screen's left column, below its Spin button.
    RectTransform* root = Node(dialogRoot, "GiftBoxBtnCtrl", {-380, 30}, {240, 260});
    // Switched off before the controller is added, so its hooks run at the first show, with the
    // button and waits already set; Awake attaches no listener while the button is missing.
    root->gameObject().SetActive(false);
    auto* ctrl = root->gameObject().AddComponent<GiftBoxBtnCtrl>();
    ctrl->listTime = data.listTime;

    Button* button = SpriteButton(*root, "GiftBox", {0, 20}, {220, 220}, "btn_gift_box", "");
    ctrl->m_BtnAdsReward = button;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "GiftBoxButton";
    // "Idle" has to match kReadyState, and the default state is the one a locked button returns
    // to.
    controller->states = {AnimatorState("Normal", AnimationClip("gift_box_normal", 1, true)),
                          AnimatorState("Idle", AnimationClip("gift_box_idle", 1.2f, true))};
    controller->defaultState = "Normal";
    auto* animator = button->gameObject().AddComponent<Animator>();
    animator->SetController(controller);
    ctrl->anim = animator;

    Image* effect =
        Picture(button->transform(), "ReadyEffect", {0, 0}, {260, 260}, "fx_gift_ready");
    effect->gameObject().SetActive(false);
    ctrl->fx = &effect->gameObject();
    ctrl->m_TimeFreeSpinTxt = Label(*root, "Label", "Gift Box", 34, {0, -110}, {240, 50});
    return ctrl;
}
