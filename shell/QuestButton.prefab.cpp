/*
 * Builds the quest preview inside a given button and wires each part into the ItemQuestButton that
 * later fills it. The button must exist first, since the preview becomes its child.
 */
#include "shell/QuestButton.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace UiPrefabs;

ItemQuestButton* BuildQuestPreview(QuestButton& button) {
    RectTransform* root = Stretched(button.transform(), "QuestPreview");
    auto* preview = root->gameObject().AddComponent<ItemQuestButton>();
    preview->_iconQuest = Picture(*root, "Icon", {-115, 20}, {56, 56}, "");
    preview->_textQuest = Label(*root, "QuestName", "", 22, {25, -38}, {240, 30});
    Image* bar = Picture(*root, "ProgressBar", {25, -58}, {220, 12}, "bar_quest_fill");
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // Texts and bar start empty; they get their content when the preview is updated.
    bar->SetFillAmount(0);
    preview->_imgProgress = bar;
    preview->_textCurrentProgress = Label(*root, "Progress", "", 22, {-115, -40}, {56, 30});
    Image* badge = Picture(*root, "QuestBadge", {130, 55}, {50, 50}, "badge_quest_done");
    Label(badge->transform(), "BadgeLabel", "!", 36, {0, 0}, {50, 50});
    // Hides the "!" label too, as it is a child of the badge.
    badge->gameObject().SetActive(false);
    preview->_objClaim = &badge->gameObject();
    button.ItemQuestButton = preview;
    return preview;
}
