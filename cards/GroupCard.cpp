/*
 * Hides the rows of an album section and writes its counts and height.
 */
#include "cards/GroupCard.h"

#include <string>

#include "platform/core/GameObject.h"

void GroupCard::Clear() {
    if (!content) return;
    for (int i = 0; i < content->childCount() - 1; ++i)
        content->GetChild(i)->gameObject().SetActive(false);
}

float GroupCard::FillData(int numCard, int numTotalCard) {
    if (countCard) countCard->SetText(std::to_string(numCard));
    if (totalCard) totalCard->SetText("/" + std::to_string(numTotalCard));
    // Reads the rows' current height, so content must be laid out first: rows of 500 give a
    // section of 644, and no content gives 144.
    float height = (content ? content->rect().height : 0) + kHeaderHeight;
    if (auto* rect = platform::AsRect(gameObject()))
        rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
    return height;
}
