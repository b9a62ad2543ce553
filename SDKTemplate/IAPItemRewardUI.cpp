/*
 * Shows one reward as an icon and an amount such as "x5", skipping whatever widget or reward item
 * is absent.
 */
#include "SDKTemplate/IAPItemRewardUI.h"

#include <string>

void IAPItemRewardUI::setData(const IAPPackReward* data) {
    BaseItem::setData(data);
    if (!data) return;
    if (platform::Image* icon = iconItem.get(); icon && data->rewardItem)
        icon->SetSprite(data->rewardItem->Icon());
    if (platform::Text* value = txtValue.get())
        value->SetText("x" + std::to_string(data->rewardValue));
}
