#pragma once

#include <vector>

#include "cards/CardDetail.h"
#include "data/CardDataSO.h"
#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/world/ParticleSystem.h"

// The card popup: the card's 3D detail view over the open screens, with an equip button when
// the deck editor asks for one. The UI camera looks in perspective while it shows.
class ModifyInfoCardDialog : public Brask::Dialog {
public:
    platform::Ref<CardDetail> _itemCardInforUI;
    platform::Ref<platform::Button> _btnClose;
    platform::Ref<platform::Button> _btnEquip;
    std::vector<platform::Ref<platform::ParticleSystem>> _vfxShowUp;  // by rarity
    CardDataSO _cardData;

    void Show(Action onShow) override;
    void SetInfo(const CardDataSO& cardData, bool isShowBtnEquip);
    void Close();
    void SetEquipCard();

    void Wire();
};

ModifyInfoCardDialog* BuildModifyInfoCardDialog(platform::Transform& dialogRoot);
