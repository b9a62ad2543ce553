/*
 * Builds the reward pop-up as an always enabled holder with the component and, below it, a panel
 * that is shown and hidden. Rows are made from an inactive template and placed in a centred
 * horizontal layout. No cancel button is built, so Open skips that button and its caption.
 */
#include "SDKTemplate/PanelReward.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace UiPrefabs;

namespace {

// One reward row: the icon with its amount.
RewardItemUI* RowTemplate(Transform& parent) {
    RectTransform* root = Node(parent, "Reward", {0, 0}, {200, 220});
    root->gameObject().SetActive(false);
    auto* row = root->gameObject().AddComponent<RewardItemUI>();
    row->uiElementAppear = root->gameObject().AddComponent<WispEngine::UI::UIElement>();
    RectTransform* content = Node(*root, "Content", {0, 0}, {200, 220});
    row->content = &content->gameObject();
    row->iconReward = Picture(*content, "Icon", {0, 30}, {150, 150}, "");
    row->txtValue = Label(*content, "Value", "", 44, {0, -80}, {200, 60});
    return row;
}

}  // namespace

PanelReward* BuildPanelReward(Transform& parent) {
    // The listener stays enabled; its panel opens and closes.
    RectTransform* holder = Stretched(parent, "PanelReward");
    holder->gameObject().SetActive(false);  // wakes once its fields are set
    auto* popup = holder->gameObject().AddComponent<PanelReward>();
    Image* panel = Backdrop(*holder, "RewardPopup", {0, 0, 0, 0.8f});
    // Closed separately from the holder, so activating the holder below does not show the pop-up.
    panel->gameObject().SetActive(false);
    popup->uiElement = panel->gameObject().AddComponent<WispEngine::UI::UIElement>();
    popup->txtTitle = Label(panel->transform(), "Title", "", 70, {0, 400}, {900, 120});
    popup->txtMessage = Label(panel->transform(), "Message", "", 44, {0, 280}, {900, 100});
    RectTransform* rows = Node(panel->transform(), "Rewards", {0, 0}, {1000, 240});
    auto* layout = rows->gameObject().AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // Without forced expansion the rows stay together in the middle: three rows of 200 with gaps
    // of 20 take 640 of the 1000 available.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    popup->attachMent = &rows->gameObject();
    // The template lives outside the layout and under an inactive parent, so it is neither shown
    // nor given a place among the rows.
    RectTransform* templates = Node(*holder, "RowTemplates", {0, 0}, {0, 0});
    templates->gameObject().SetActive(false);
    popup->prefabItem = RowTemplate(*templates);
    popup->btnOk = MakeButton(panel->transform(), "Claim", "", {0, -300}, {360, 130});
    popup->txtOkButton = Label(popup->btnOk->transform(), "Caption", "", 56, {0, 0}, {360, 130});
    // Activation comes last because Awake binds the claim to btnOk, which must exist by then.
    holder->gameObject().SetActive(true);
    return popup;
}
