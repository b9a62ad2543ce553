/*
 * Builds the ranking screen: three fixed rows on top, a scroll list under them and the name entry
 * over everything. The same Row helper makes the top rows and the list's cell template, so
 * RankObject can fill both alike. The list gets no rows here; the panel supplies them when it
 * starts. The name entry and its warning box start switched off.
 */
#include "battle/RankPanel.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/world/PictureLibrary.h"
#include "ui/UiPrefabs.h"

using namespace platform;

namespace {

constexpr float kRowHeight = 130;

// A row view: number, flag, avatar, name and points on a background.
RankObject* Row(Transform& parent, const std::string& name, Vector2 position) {
    // The background is 10 lower than the row height, which leaves a gap between neighbouring list
    // rows.
    Image* bg =
        UiPrefabs::Panel(parent, name, position, {980, kRowHeight - 10}, {0.18f, 0.2f, 0.3f, 1});
    bg->SetRaycastTarget(false);
    auto* row = bg->gameObject().AddComponent<RankObject>();
    Transform& t = bg->transform();
    row->bgImg = bg;
    row->indexTxt = UiPrefabs::Label(t, "Number", "", 40, {-420, 0}, {120, 60});
    row->flag = UiPrefabs::Panel(t, "Flag", {-320, 0}, {70, 50}, Color::white());
    row->avartar = UiPrefabs::Panel(t, "Avatar", {-230, 0}, {90, 90}, Color::white());
    row->nameTxt = UiPrefabs::Label(t, "Name", "", 40, {20, 0}, {380, 60});
    row->rankPointTxt = UiPrefabs::Label(t, "Points", "", 40, {350, 0}, {220, 60});
    // Like the background, the pictures take no touches, so a drag that begins on a row reaches
    // the scroll view behind it.
    for (Graphic* g : std::initializer_list<Graphic*>{row->flag.get(), row->avartar.get()})
        g->SetRaycastTarget(false);
    return row;
}

}  // namespace

RankPanel* BuildRankPanel(Transform& dialogRoot) {
    auto* panel = UiPrefabs::Screen<RankPanel>(dialogRoot, "Ranking");
    Transform& t = panel->transform();
    for (int i = 0; i < 3; ++i) {
        RankObject* top =
            Row(t, "Top " + std::to_string(i + 1), {0, 600 - 140 * static_cast<float>(i)});
        // The number is written here because RankObject::Initialized leaves the text alone for
        // ranks 0 to 3.
        top->indexTxt->SetText(std::to_string(i + 1));
        panel->topRanks.emplace_back(top);
    }

    // The scroll list of the 100 rows.
    Image* view = UiPrefabs::Panel(t, "Rows", {0, -280}, {1000, 1100}, {0.1f, 0.1f, 0.15f, 1});
    view->SetRaycastTarget(true);
    view->gameObject().AddComponent<Mask>()->showMaskGraphic = true;
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    RectTransform* content = CreateUIObject("Content", view->rectTransform());
    // Anchored and pivoted at the top edge, the content keeps its first row at the top of the view
    // and grows downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    scroll->content = content;
    scroll->viewport = view->rectTransform();
    // The template is inactive and sits outside the content, so it does not show up as a row
    // itself.
    RankObject* cell = Row(t, "RowTemplate", {0, 0});
    cell->gameObject().SetActive(false);
    auto* list = view->gameObject().AddComponent<RecyclingVerticalList>();
    list->cellTemplate = AsRect(cell->gameObject());
    // Has to match the height Row is drawn for, or the rows would overlap or drift apart.
    list->cellHeight = kRowHeight;
    panel->scrollList = list;
    panel->bgImgYou = PictureLibrary::LoadSprite("rank_row_you");
    panel->bgImgOther = PictureLibrary::LoadSprite("rank_row_other");

    panel->closeBtn = UiPrefabs::MakeButton(t, "Back", "Back", {-400, 860}, {220, 110});

    // The name entry, over the list.
    Image* entry = UiPrefabs::Backdrop(t, "NameEntry", {0, 0, 0, 0.7f});
    entry->gameObject().SetActive(false);
    panel->inputNameDialog = &entry->gameObject();
    Transform& e = entry->transform();
    UiPrefabs::Label(e, "Prompt", "Enter your name", 60, {0, 300}, {900, 100});
    Image* field = UiPrefabs::Panel(e, "NameField", {0, 120}, {800, 120}, Color::white());
    field->SetRaycastTarget(true);
    auto* input = field->gameObject().AddComponent<InputField>();
    input->textComponent = UiPrefabs::Label(field->transform(), "Text", "", 50, {0, 0}, {760, 100});
    input->textComponent->SetColor({0.1f, 0.1f, 0.1f, 1});
    panel->nametxt = input;
    panel->updateNameBtn = UiPrefabs::MakeButton(e, "SaveName", "Save", {-200, -100}, {340, 130});
    panel->m_CloseInputBtn =
        UiPrefabs::MakeButton(e, "CloseName", "Close", {200, -100}, {340, 130});
    Image* warning = UiPrefabs::Panel(e, "Warning", {0, -300}, {900, 110}, {0.6f, 0.1f, 0.1f, 1});
    // This label has to stay the warning's first child, because UpdateName writes its message into
    // child 0.
    UiPrefabs::Label(warning->transform(), "Text", "", 44, {0, 0}, {880, 100});
    warning->gameObject().SetActive(false);
    panel->m_WarningName = &warning->gameObject();
    // Wire passes over buttons that are not set, so it has to come after all three have been
    // stored.
    panel->Wire();
    return panel;
}
