#pragma once

#include "data/CardDataSO.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The album cell of a missing card: "+" before any ad was watched for it, then the ads watched
// and required ("1/3"). A tap opens the ad-unlock panel; a cell of a collection the store has
// not opened yet, or of an Ultimate card, shows no text and takes no tap.
class EmptyCard : public platform::Behaviour {
public:
    platform::Ref<platform::Button> clickBtn;
    platform::Ref<platform::Text> statusTxt;
    CardDataSO _cardData;  // the table record of the missing card

    void Init(const CardDataSO& cardData, bool isCollNotUnlock);
    // The cell's tap: the album's ad-unlock panel for this card.
    void ShowWatchAdsPannel();

    void OnEnable() override;
    void OnDisable() override;
};
