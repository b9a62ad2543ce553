/*
 * Copies the remote interval into both fields at start, or 90 without a Firebase manager.
 */
#include "SDKTemplate/NativeAdsCtrl.h"

#include "services/QORFirebaseManager.h"

void NativeAdsCtrl::Start() {
    QORFirebaseManager* firebase = QORFirebaseManager::Instance();
    const float span = static_cast<float>(firebase ? firebase->GetTimeSpanInterAds() : 90);
    timeShowInter = span;
    currTimeShow = span;
}
