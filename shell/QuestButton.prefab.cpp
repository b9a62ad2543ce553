#include "shell/QuestButton.h"
#include "shell/PrefabParts.h"

using namespace platform;
using namespace shellprefab;

ItemQuestButton* BuildQuestPreview(QuestButton& button) {
    RectTransform* root = Stretched("QuestPreview", &button.transform());
    auto* preview = root->gameObject().AddComponent<ItemQuestButton>();
    preview->_iconQuest = Picture("Icon", root, {-115, 20}, {56, 56}, "");
    preview->_textQuest = Label("QuestName", root, {25, -38}, {240, 30}, "", 22);
    Image* bar = Picture("ProgressBar", root, {25, -58}, {220, 12}, "bar_quest_fill");
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0);
    preview->_imgProgress = bar;
    preview->_textCurrentProgress = Label("Progress", root, {-115, -40}, {56, 30}, "", 22);
    Image* badge = Picture("QuestBadge", root, {130, 55}, {50, 50}, "badge_quest_done");
    Label("BadgeLabel", &badge->transform(), {0, 0}, {50, 50}, "!", 36);
    badge->gameObject().SetActive(false);
    preview->_objClaim = &badge->gameObject();
    button.ItemQuestButton = preview;
    return preview;
}
