/*
 * Binds a shop group to its row and passes its packs to the inner panel.
 */
#include "SDKTemplate/IAPGroupItem.h"

#include "platform/core/Log.h"

void IAPGroupItem::setData(IAPGroupPack* data) {
    BaseItem::setData(data);
    if (!data) return;
    platform::Debug::Log("Data: " + data->headerGroup);
    if (IAPGroupPanel* panel = groupContent.get()) panel->SetData(data->packReward);
}
