#include <memory>

#include "platform/world/AnimatorController.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/PrefabParts.h"

using namespace platform;
using namespace shellprefab;

GiftBoxBtnCtrl* BuildGiftBoxBtnCtrl(Transform& dialogRoot) {
    const GiftBoxData data = GiftBoxData::Load();
    // In the home screen's left column, below its Spin button.
    RectTransform* root = Place("GiftBoxBtnCtrl", &dialogRoot, {-380, 30}, {240, 260});
    root->gameObject().SetActive(false);
    auto* ctrl = root->gameObject().AddComponent<GiftBoxBtnCtrl>();
    ctrl->listTime = data.listTime;

    Button* button = LabelledButton("GiftBox", root, {0, 20}, {220, 220}, "btn_gift_box", "");
    ctrl->m_BtnAdsReward = button;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "GiftBoxButton";
    controller->states = {AnimatorState("Normal", AnimationClip("gift_box_normal", 1, true)),
                          AnimatorState("Idle", AnimationClip("gift_box_idle", 1.2f, true))};
    controller->defaultState = "Normal";
    auto* animator = button->gameObject().AddComponent<Animator>();
    animator->SetController(controller);
    ctrl->anim = animator;

    Image* effect =
        Picture("ReadyEffect", &button->transform(), {0, 0}, {260, 260}, "fx_gift_ready");
    effect->gameObject().SetActive(false);
    ctrl->fx = &effect->gameObject();
    ctrl->m_TimeFreeSpinTxt = Label("Label", root, {0, -110}, {240, 50}, "Gift Box", 34);
    return ctrl;
}
