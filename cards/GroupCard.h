#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// A rarity section of the album: a header with the owned and total counts above the rows of
// cells. `content` holds the rows followed by one trailing child that is never hidden.
class GroupCard : public platform::Behaviour {
public:
    static constexpr float kHeaderHeight = 144;

    platform::Ref<platform::Text> countCard;
    platform::Ref<platform::Text> totalCard;
    platform::Ref<platform::RectTransform> content;

    // Hides every row.
    void Clear();
    // The counts, and the section's height: its rows' height + 144; returns that height.
    float FillData(int numCard, int numTotalCard);
};
