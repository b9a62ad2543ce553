/*
 * Builds the quest screen in code: backdrop, title, close button, scrolling list, claim-all button
 * and blocker, each wired into the QuestDialog component as it is made. BuildRow makes the one row
 * that serves the recycling list as its cell template. The screen, the row template and the
 * blocker all start inactive, and showing them is left to the code that uses them.
 */
#include "shell/QuestDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "platform/ui/ScrollRect.h"
#include "shell/ItemQuest.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace UiPrefabs;

namespace {

constexpr Vector2 kRowSize{1000, 170};
constexpr float kBarLength = 425;

// The row template: icon, name, progress bar with its number, reward as offered and as
// taken, the finished sparkle and the claim button.
ItemQuest* BuildRow(Transform* parent) {
    RectTransform* root = Node(*parent, "QuestRow", {0, 0}, kRowSize);
    root->gameObject().SetActive(false);
    auto* row = root->gameObject().AddComponent<ItemQuest>();
    row->_bgQuests.Sprite_1 = NamedSprite("bg_quest_row");
    row->_bgQuests.Sprite_2 = NamedSprite("bg_quest_row_done");

    row->_bgQuest = Picture(*root, "Background", {0, 0}, kRowSize, "bg_quest_row");
    row->_iconQuest = Picture(*root, "Icon", {-420, 0}, {120, 120}, "");
    row->_textQuest = Label(*root, "Name", "", 36, {-90, 40}, {560, 60});

    Image* bar = Picture(*root, "ProgressBar", {-130, -35}, {kBarLength, 30}, "bar_quest_fill");
    bar->rectTransform()->SetPivot({0, 0.5f});
    // Moving the pivot to the left edge changes what the position refers to, so the position moves
    // by half the length: -130 - 425 / 2 = -342.5. The bar still covers -342.5 to 82.5, centred on
    // -130.
    bar->rectTransform()->SetAnchoredPosition({-130 - kBarLength / 2, -35});
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0);
    row->_imgProgress = bar;
    row->_textCurrentProgress = Label(bar->transform(), "Progress", "", 28, {0, 0}, {120, 40});

    RectTransform* offered = Node(*root, "Offered", {230, 0}, {180, 100});
    row->_iconReward = Picture(*offered, "RewardIcon", {-50, 0}, {80, 80}, "");
    row->_textReward = Label(*offered, "Reward", "", 34, {40, 0}, {100, 60});
    RectTransform* taken = Node(*root, "Taken", {230, 0}, {180, 100});
    Label(*taken, "TakenLabel", "Claimed", 30, {0, 0}, {180, 60});
    // "Offered" and "Taken" share the same place and size, so only one of them may be active at a
    // time.
    taken->gameObject().SetActive(false);
    // Order matters: the reward as offered comes first, as taken second.
    row->_objReward = {Ref<GameObject>(&offered->gameObject()),
                       Ref<GameObject>(&taken->gameObject())};

    // Has the same centre as the claim button and reaches 20 beyond it on every side (200 x 140
    // against 160 x 100).
    Image* sparkle = Picture(*root, "Sparkle", {400, 0}, {200, 140}, "fx_quest_done");
    sparkle->gameObject().SetActive(false);
    row->_vfxClaim = &sparkle->gameObject();
    row->_btnCollect = SpriteButton(*root, "Claim", {400, 0}, {160, 100}, "btn_claim", "Claim");
    return row;
}

}  // namespace

QuestDialog* BuildQuestDialog(Transform& dialogRoot) {
    SO_QuestData::Current();  // the quest table is checked as the screen is built
    RectTransform* root = Stretched(dialogRoot, "QuestDialog");
    root->gameObject().SetActive(false);
    Image* backdrop = root->gameObject().AddComponent<Image>();
    backdrop->SetColor({0, 0, 0, 0.75f});
    auto* dialog = root->gameObject().AddComponent<QuestDialog>();

    Label(*root, "Title", "Quests", 64, {0, 820}, {600, 100});
    dialog->_buttonClose =
        SpriteButton(*root, "Close", {430, 820}, {160, 110}, "btn_close", "Close");

    Image* view = Picture(*root, "List", {0, 20}, {1000, 1400}, "bg_quest_list", true);
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    RectTransform* content = CreateUIObject("Content", view->rectTransform());
    // Anchored along the whole top edge with the pivot at the top centre: the width follows the
    // view, and added height extends downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    scroll->content = content;
    auto* list = view->gameObject().AddComponent<RecyclingVerticalList>();
    list->scrollRect = scroll;
    // Taken from the template's own size, so changing kRowSize changes the row and the list's
    // layout together.
    list->cellHeight = kRowSize.y;
    list->spacing = 10;
    list->paddingTop = 10;
    list->paddingBottom = 10;
    // The template hangs under the dialog root, outside the scrolled content.
    list->cellTemplate = BuildRow(root)->gameObject().GetComponent<RectTransform>();

    auto* quests = view->gameObject().AddComponent<ScrollQuest>();
    quests->recyclingList = list;
    dialog->_scrollQuest = quests;

    Button* claimAll =
        SpriteButton(*root, "ClaimAll", {0, -820}, {420, 140}, "btn_claim_all_active", "Claim all");
    dialog->_buttonClaimAll = claimAll;
    dialog->_imgClaimAll = claimAll->gameObject().GetComponent<Image>();
    // The active look is the sprite the button was built with, so its name is written only once.
    dialog->_sprClaim.Sprite_1 = dialog->_imgClaimAll->sprite();
    dialog->_sprClaim.Sprite_2 = NamedSprite("btn_claim_all_idle");

    // Added after the other children so that it lies over them. Its image is fully transparent: it
    // is there for the pointer, not the eye.
    RectTransform* blocker = Stretched(*root, "Blocker");
    Image* cover = blocker->gameObject().AddComponent<Image>();
    cover->SetColor({0, 0, 0, 0});
    blocker->gameObject().SetActive(false);
    dialog->_buttonBlock = &blocker->gameObject();
    return dialog;
}
