/*
 * Ties one callback to the shared no-ads variable and remembers that variable with the listener
 * id, so that Stop removes the callback from where it was added.
 */
#include "SDKTemplate/SharedNoAds.h"

#include "services/GlobalVariables.h"

namespace {

BoolVariable* Variable() {
    GlobalVariables* variables = GlobalVariables::Instance();
    return variables ? variables->boughtNoAds.get() : nullptr;
}

}  // namespace

void SharedNoAdsListener::Listen(std::function<void(bool)> onSet) {
    // A second Listen replaces the first subscription.
    Stop();
    BoolVariable* variable = Variable();
    if (!variable) return;
    variable_ = variable;
    id_ = variable->AddListener([onSet = std::move(onSet)](const bool& value) { onSet(value); });
}

void SharedNoAdsListener::Stop() {
    // Id 0 means not subscribed, so a repeated Stop does nothing.
    if (BoolVariable* variable = variable_.get(); variable && id_) variable->RemoveListener(id_);
    variable_ = nullptr;
    id_ = 0;
}

bool SharedNoAdsListener::Value() {
    BoolVariable* variable = Variable();
    return variable && variable->Value();
}
