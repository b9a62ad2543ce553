/*
 * Builds the native ad widget in code, with every position worked out from the given size around
 * the centre. A square icon sits at the left, headline and body share the middle, the call to
 * action is at the right and the small choices logo is in the upper right corner.
 */
#include "SDKTemplate/NativeAdItem.h"
#include "SDKTemplate/NativeAdsCtrl.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiPrefabs.h"

using namespace platform;

NativeAdItem* BuildNativeAdItem(Transform& holder, const std::string& unitId, Vector2 size) {
    RectTransform* root = UiPrefabs::Node(holder, "NativeAd", {0, 0}, size);
    auto* item = root->gameObject().AddComponent<NativeAdItem>();
    root->gameObject().AddComponent<NativeAdsCtrl>();
    item->id = unitId;
    const float w = size.x, h = size.y;
    auto* icon = CreateUIObject<RawImage>("Icon", &root->transform());
    icon->rectTransform()->SetSizeDelta({h - 40, h - 40});
    icon->rectTransform()->SetAnchoredPosition({-w / 2 + h / 2, 0});
    icon->SetRaycastTarget(false);
    item->AdIconTexture = icon;
    auto* choices = CreateUIObject<RawImage>("AdChoices", &root->transform());
    choices->rectTransform()->SetSizeDelta({30, 30});
    choices->rectTransform()->SetAnchoredPosition({w / 2 - 20, h / 2 - 20});
    choices->SetRaycastTarget(false);
    item->AdChoices = choices;
    // For a size of 1000 by 200 the text is 560 wide and runs from -300 to 260, between the icon
    // ending at -320 and the button starting at 270. The width must exceed 2h + 40 to leave room
    // for text.
    const float textWidth = w - 2 * h - 40;
    item->AdHeadline =
        UiPrefabs::Label(root->transform(), "Headline", "", 40,
                         {-w / 2 + h + 20 + textWidth / 2 - 20, h / 4}, {textWidth, h / 2 - 10});
    item->AdDescription =
        UiPrefabs::Label(root->transform(), "Body", "", 30,
                         {-w / 2 + h + 20 + textWidth / 2 - 20, -h / 4}, {textWidth, h / 2 - 10});
    item->adButtonText = UiPrefabs::Label(root->transform(), "CallToAction", "", 40,
                                          {w / 2 - h / 2 - 20, 0}, {h + 20, h - 40});
    return item;
}
