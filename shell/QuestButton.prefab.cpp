#include "shell/QuestButton.h"
#include "shell/PrefabParts.h"

using namespace platform;
using namespace shellprefab;

QuestButton* BuildQuestButton(Transform* parent) {
    Image* image = Picture("Quests", parent, {0, 0}, {440, 200}, "btn_home_quest", true);
    auto* button = image->gameObject().AddComponent<QuestButton>();
    button->SetTargetGraphic(image);

    RectTransform* root = Stretched("QuestPreview", &image->transform());
    auto* preview = root->gameObject().AddComponent<ItemQuestButton>();
    preview->_iconQuest = Picture("Icon", root, {-160, 20}, {90, 90}, "");
    preview->_textQuest = Label("Name", root, {50, 40}, {320, 60}, "", 30);
    Image* bar = Picture("ProgressBar", root, {50, -40}, {300, 24}, "bar_quest_fill");
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0);
    preview->_imgProgress = bar;
    preview->_textCurrentProgress = Label("Progress", root, {-160, -60}, {90, 40}, "", 28);
    Image* badge = Picture("QuestBadge", root, {200, 80}, {60, 60}, "badge_quest_done");
    Label("BadgeLabel", &badge->transform(), {0, 0}, {60, 60}, "!", 40);
    badge->gameObject().SetActive(false);
    preview->_objClaim = &badge->gameObject();
    button->ItemQuestButton = preview;
    return button;
}
