/*
 * Runs the card popup: SetInfo fills it with a card and decides whether the equip button is
 * offered, and Show turns the UI camera to perspective. Both ways out, Close and SetEquipCard, set
 * the camera back to orthographic before hiding. A further way out has to do the same, because the
 * reset is in these two methods and not in a Hide of this class.
 */
#include "battle/ModifyInfoCardDialog.h"

#include "battle/ModifyCardDialog.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/world/Camera.h"
#include "shell/AudioManager.h"
#include "shell/CameraManager.h"

namespace {

void UiCameraPerspective(bool perspective) {
    if (platform::Camera* cam = CameraManager::Instance()->camUI.get())
        cam->SetOrthographic(!perspective);
}

}  // namespace

void ModifyInfoCardDialog::Wire() {
    if (_btnClose) _btnClose->onClick.AddListener([this] { Close(); });
    if (_btnEquip) _btnEquip->onClick.AddListener([this] { SetEquipCard(); });
}

void ModifyInfoCardDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    UiCameraPerspective(true);
}

void ModifyInfoCardDialog::SetInfo(const CardDataSO& cardData, bool isShowBtnEquip) {
    _cardData = cardData;
    if (_btnEquip) _btnEquip->gameObject().SetActive(isShowBtnEquip);
    if (_itemCardInforUI) _itemCardInforUI->FillData(cardData);
    // Switches on the effect whose index is the card's rarity and the others off; a rarity outside
    // the list leaves them all off.
    for (size_t i = 0; i < _vfxShowUp.size(); ++i)
        if (_vfxShowUp[i])
            _vfxShowUp[i]->gameObject().SetActive(static_cast<int>(i) == cardData.Rarity);
}

void ModifyInfoCardDialog::Close() {
    AudioManager::Instance()->PlayOneShot("ui_click", 1, 1);
    UiCameraPerspective(false);
    Hide(nullptr);
}

void ModifyInfoCardDialog::SetEquipCard() {
    // Exactly this copy (its ID and rarity) is the one to equip.
    if (auto* editor = Brask::DialogManager::Get<ModifyCardDialog>())
        editor->OnInventorySlotClicked(_cardData);
    AudioManager::Instance()->PlayOneShot("ui_click", 1, 1);
    UiCameraPerspective(false);
    Hide(nullptr);
}
