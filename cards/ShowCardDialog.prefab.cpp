/*
 * Builds the album's object tree in code: templates for tile, empty cell and row, then the bar,
 * the scrolling sections, the tabs, the ad panel and the unlock effect. BuildShowCardDialog puts
 * the parts together and stores references to them in the ShowCardDialog fields that its methods
 * use later. Sections, tabs and masks are appended in rarity order, because their vector index is
 * the rarity. Sizes and positions depend on each other across the helpers, so a changed constant
 * has to be checked against its neighbours.
 */
#include <string>

#include "cards/CardDetail.h"
#include "cards/CardTilePrefabs.h"
#include "cards/FillCardCtrl.h"
#include "cards/ItemCardInfor.h"
#include "cards/ShowCardDialog.h"
#include "data/ECardRarity.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TweenTracks.h"
#include "platform/world/MeshRenderer.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace UiPrefabs;

namespace {

// With the designer's table (5, 5, 4, 3, 3 and 2 rows in each collection) the first
// collection's section tops then lie just below the tabs' fixed scroll positions.
constexpr float kRowHeight = 970;
// Cells sit 360 apart, so a width of 340 leaves 20 between them, and 930 within a row of 970
// leaves 20 above and below.
constexpr Vector2 kCellSize{340, 930};
// Raised by 20 in its cell, a tile reaches from 430 down to -390, which keeps it clear of the
// number label whose top is at -415.
constexpr Vector2 kTileSize{320, 820};
// On a root 1920 high the viewport then begins at 960 - 380 = 580, exactly the lower edge of the
// tab strip (640 - 60).
constexpr float kTopBar = 380;  // the title bar and the tabs above the scroll view
const Color kTileColour{0.85f, 0.8f, 0.65f, 1};
const Color kMissingColour{0.3f, 0.3f, 0.35f, 1};

// Appends five stars from left to right, centred at -100, -50, 0, 50 and 100, so that index s is
// star s + 1. The tile and the detail view share this helper and differ only in y.
void AddStars(Transform& parent, std::vector<Ref<GameObject>>& stars, float y) {
    RectTransform* row = CreateUIObject("Stars", &parent);
    row->SetAnchoredPosition({0, y});
    row->SetSizeDelta({250, 40});
    for (int s = 0; s < 5; ++s) {
        Image* star =
            Panel(*row, "Star" + std::to_string(s + 1), {-100 + 50 * static_cast<float>(s), 0},
                  {40, 40}, {1, 0.85f, 0.2f, 1}, false);
        stars.emplace_back(&star->gameObject());
    }
}

// Puts a mesh, chosen by name, on a UI rectangle so that it is placed like the labels around it.
MeshRenderer* UiMesh(Transform& parent, const std::string& name, const std::string& mesh,
                     Vector2 position) {
    RectTransform* rect = CreateUIObject(name, &parent);
    rect->SetAnchoredPosition(position);
    auto* renderer = rect->gameObject().AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    return renderer;
}

// The owned-card tile.
GameObject* BuildTileTemplate() {
    RectTransform* rect = CreateUIObject("Card");
    rect->SetAnchoredPosition({0, 20});
    rect->SetSizeDelta(kTileSize);
    GameObject& go = rect->gameObject();
    auto* bg = go.AddComponent<Image>();
    bg->SetColor(kTileColour);
    auto* tile = go.AddComponent<ItemCardInforUI>();
    tile->_bgCard = bg;
    // Image and button sit on the tile's root, so the whole card face is the click area and the
    // background is the graphic the button acts on.
    tile->_buttonClick = go.AddComponent<Button>();
    tile->_buttonClick->SetTargetGraphic(bg);
    tile->_iconCard = Panel(*rect, "Picture", {0, 90}, {280, 400}, Color::white(), false);
    tile->_iconClass = Panel(*rect, "Class", {-120, 330}, {60, 60}, Color::white(), false);
    tile->_iconTypeAttack = Panel(*rect, "AttackType", {120, 330}, {60, 60}, Color::white(), false);
    tile->_nameText = Label(*rect, "Name", "", 36, {0, -160}, {300, 60});
    AddStars(*rect, tile->_stars, -220);
    Label(*rect, "ATK", "ATK", 28, {-110, -290}, {90, 50});
    tile->_atkText = Label(*rect, "Attack", "", 36, {-30, -290}, {90, 50});
    Label(*rect, "HP", "HP", 28, {50, -290}, {70, 50});
    tile->_hpText = Label(*rect, "Health", "", 36, {120, -290}, {90, 50});
    return &go;
}

// The content of a missing card's cell.
GameObject* BuildEmptyTemplate() {
    RectTransform* rect = CreateUIObject("Missing");
    // Same offset and size as the owned-card tile, so the picture does not jump when GenCard puts
    // a tile in this cell.
    rect->SetAnchoredPosition({0, 20});
    rect->SetSizeDelta(kTileSize);
    GameObject& go = rect->gameObject();
    auto* image = go.AddComponent<Image>();
    image->SetColor(kMissingColour);
    auto* empty = go.AddComponent<EmptyCard>();
    empty->clickBtn = go.AddComponent<Button>();
    empty->clickBtn->SetTargetGraphic(image);
    empty->statusTxt = Label(*rect, "Status", "+", 64, {0, 0}, {300, 120});
    return &go;
}

// A row of three cells with their number labels.
GameObject* BuildRowTemplate() {
    RectTransform* rect = CreateUIObject("Row");
    rect->SetSizeDelta({1080, kRowHeight});
    GameObject& go = rect->gameObject();
    // Repeats the height of the rectangle as the preferred height; the two have to stay equal, or
    // layouts that read one or the other would disagree about the row.
    go.AddComponent<LayoutElement>()->preferredHeight = kRowHeight;
    auto* row = go.AddComponent<RowPref>();
    // Centres at -360, 0 and 360. FillData places card k in cell k % 3 and uses that index for
    // both itemCard and listText, so the two lists must grow together and the count of three must
    // match.
    for (int c = 0; c < 3; ++c) {
        RectTransform* cellRect = CreateUIObject("Cell" + std::to_string(c + 1), rect);
        cellRect->SetAnchoredPosition({-360 + 360 * static_cast<float>(c), 0});
        cellRect->SetSizeDelta(kCellSize);
        row->itemCard.emplace_back(cellRect->gameObject().AddComponent<ItemCardInfor>());
        row->listText.emplace_back(Label(*cellRect, "Number", "", 40, {0, -440}, {200, 50}));
    }
    return &go;
}

// Makes a header strip with the rows' container below it. The section starts at header height
// alone, and its name is the rarity's, by which it can be found in the tree.
GroupCard* BuildSection(Transform& content, int rarity) {
    const std::string name = ToString(static_cast<ECardRarity>(rarity));
    RectTransform* rect = CreateUIObject(name, &content);
    rect->SetSizeDelta({1080, GroupCard::kHeaderHeight});
    auto* group = rect->gameObject().AddComponent<GroupCard>();
    RectTransform* header = TopStrip(*rect, "Header", GroupCard::kHeaderHeight);
    Label(*header, "Title", name, 56, {-300, -72}, {400, 100});
    group->countCard = Label(*header, "Owned", "0", 56, {280, -72}, {160, 100});
    group->totalCard = Label(*header, "Total", "/0", 56, {420, -72}, {160, 100});

    RectTransform* rows = TopStrip(*rect, "Rows", 0);
    rows->SetAnchoredPosition({0, -GroupCard::kHeaderHeight});
    auto* layout = rows->gameObject().AddComponent<VerticalLayoutGroup>();
    // Rows are stretched to the container's width but keep their own height, since the group does
    // not control it.
    layout->childControlWidth = true;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    // The container starts at height 0 and takes its height from its children: two rows and the
    // spacer make 2 × 970 + 20 = 1960.
    rows->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    // Must remain the last child. FillData takes childCount() - 1 as the number of existing rows
    // and inserts new ones in front of this spacer; without it the last row would not be reused.
    RectTransform* end = CreateUIObject("End", rows);
    end->SetSizeDelta({1080, 20});
    end->gameObject().AddComponent<LayoutElement>()->preferredHeight = 20;
    group->content = rows;
    return group;
}

// Tabs are 180 apart from x = -450, so rarity 5 lands at 450 and its right edge at 535, inside the
// strip's half width of 540.
ButtonTab* BuildTab(Transform& strip, TabCtrl& tabs, int rarity) {
    const std::string name = ToString(static_cast<ECardRarity>(rarity));
    Button* button =
        MakeButton(strip, "Tab" + name, "", {-450 + 180 * static_cast<float>(rarity), 0},
                   {170, 110}, {0.2f, 0.2f, 0.25f, 1}, 48);
    Transform& t = button->transform();
    auto* tab = button->gameObject().AddComponent<ButtonTab>();
    // Starts fully transparent, and the bracketed "On" label starts hidden, so a new tab looks
    // unselected until TabCtrl changes it.
    tab->image = Panel(t, "Highlight", {0, -45}, {150, 12}, {1, 1, 1, 0}, false);
    tab->on = &Label(t, "On", "[" + name + "]", 30, {0, 0}, {170, 80})->gameObject();
    tab->off = &Label(t, "Off", name, 30, {0, 0}, {170, 80})->gameObject();
    tab->on->SetActive(false);
    // The rarity is bound as the argument, so one ClickTab handler serves all the tabs.
    button->onClick.AddPersistentListener(&tabs, &TabCtrl::ClickTab, rarity);
    return tab;
}

// Meshes stand on the left around x = -180, texts on the right around x = 180. Within the ad
// window it reaches from 570 down to -330, between the title (bottom at 600) and the progress
// label (top at -380).
CardDetail* BuildCardDetail(Transform& parent) {
    RectTransform* rect = CreateUIObject("CardDetail", &parent);
    rect->SetAnchoredPosition({0, 120});
    rect->SetSizeDelta({800, 900});
    auto* detail = rect->gameObject().AddComponent<CardDetail>();
    detail->cardMeshRenderer = UiMesh(*rect, "Face", "card_face", {-180, 0});
    // Both borders lie exactly over the face. Their order is fixed: index 0 is the plain border,
    // index 1 the ultimate one.
    detail->cardBorderMeshRenderer.emplace_back(UiMesh(*rect, "Border", "card_border", {-180, 0}));
    detail->cardBorderMeshRenderer.emplace_back(
        UiMesh(*rect, "UltimateBorder", "card_border_ultimate", {-180, 0}));
    detail->nameText = Label(*rect, "Name", "", 48, {180, 360}, {420, 80});
    detail->iconClass = Panel(*rect, "Class", {180, 260}, {80, 80}, Color::white(), false);
    AddStars(*rect, detail->starsIcon, 180);
    Label(*rect, "ATK", "ATK", 36, {100, 90}, {120, 60});
    detail->attackText = Label(*rect, "Attack", "", 44, {260, 90}, {160, 60});
    Label(*rect, "HP", "HP", 36, {100, 10}, {120, 60});
    detail->healthText = Label(*rect, "Health", "", 44, {260, 10}, {160, 60});
    detail->desText = Label(*rect, "Description", "", 30, {180, -220}, {420, 360});
    return detail;
}

WatchAdsPanel* BuildWatchAdsPanel(Transform& parent) {
    Image* cover = Backdrop(parent, "WatchAdsPanel", {0, 0, 0, 0.75f}, true);
    GameObject& go = cover->gameObject();
    // Switched off before the component is added, so the panel does not start up while its fields
    // are still empty.
    go.SetActive(false);
    auto* panel = go.AddComponent<WatchAdsPanel>();
    Image* window =
        Panel(cover->transform(), "Window", {0, 0}, {960, 1500}, {0.15f, 0.15f, 0.2f, 1}, true);
    Transform& w = window->transform();
    panel->nameText = Label(w, "Title", "", 64, {0, 650}, {900, 100});
    panel->_itemCardInforUI = BuildCardDetail(w);
    panel->statusAdsTxt = Label(w, "Progress", "", 56, {0, -420}, {400, 80});
    panel->_btnGetAds =
        MakeButton(w, "WatchAd", "Watch ad", {0, -560}, {480, 130}, {0.2f, 0.65f, 0.3f, 1}, 48);
    panel->_btnClose =
        MakeButton(w, "Close", "Close", {360, 650}, {180, 100}, UiPrefabs::kButtonColour, 48);
    // One mask sprite per rarity, its path ending in the rarity's name. The position in listMask
    // is the rarity.
    for (int r = 0; r < kCardRarityCount; ++r)
        panel->listMask.emplace_back(
            FillCardCtrl::LoadSprite("SO/CardMasks/mask_" + ToString(static_cast<ECardRarity>(r))));
    return panel;
}

}  // namespace

ShowCardDialog* BuildShowCardDialog(Transform& dialogRoot) {
    Engine& engine = Engine::Current();
    Image* root = Backdrop(dialogRoot, "ShowCardDialog", {0.1f, 0.1f, 0.14f, 1}, true);
    GameObject& go = root->gameObject();
    // Must come before AddComponent. ShowCardDialog::Awake skips buttons that are null, so if it
    // ran at this point, before the fields below are set, no button would get its listener.
    go.SetActive(false);
    auto* album = go.AddComponent<ShowCardDialog>();
    Transform& t = root->transform();

    // The three templates are built detached from the page and only copied from later: FillData
    // clones rows, and the cells receive the tile and empty templates as arguments.
    album->ItemCardInforUI =
        engine.BuildTemplate(BuildTileTemplate)->GetComponent<ItemCardInforUI>();
    album->cardEmpty = engine.BuildTemplate(BuildEmptyTemplate)->GetComponent<EmptyCard>();
    album->rowPref = engine.BuildTemplate(BuildRowTemplate)->GetComponent<RowPref>();

    // The bar: back, store, collection title and switch.
    album->closeBtn =
        MakeButton(t, "Back", "Back", {-400, 880}, {240, 110}, UiPrefabs::kButtonColour, 48);
    album->buyPackBtn = MakeButton(t, "CardStore", "Card store", {340, 880}, {360, 110},
                                   UiPrefabs::kButtonColour, 48);
    album->prevBtn =
        MakeButton(t, "PrevCollection", "<", {-330, 760}, {120, 100}, UiPrefabs::kButtonColour, 48);
    album->nextBtn =
        MakeButton(t, "NextCollection", ">", {330, 760}, {120, 100}, UiPrefabs::kButtonColour, 48);
    album->collectionImg = Panel(t, "CollectionTitle", {0, 760}, {480, 100}, Color::white(), false);
    album->collectionLabel =
        Label(album->collectionImg->transform(), "CollectionName", "", 52, {0, 0}, {480, 100});
    // SelectCollection plays this after each switch: the title grows from 0.8 to full size in 0.3
    // s, and OutBack carries it slightly past 1 before it settles.
    auto* titleTween = album->collectionImg->gameObject().AddComponent<TweenPlayer>();
    titleTween->duration = 0.3f;
    titleTween->curve = tweens::EaseCurve(Ease::OutBack);
    titleTween->AddTrack<ScaleTrack>(&album->collectionImg->transform(), Vector3{0.8f, 0.8f, 1},
                                     Vector3::one());
    album->tweenPlayer = titleTween;

    // The scroll view with one section per rarity.
    RectTransform* viewport = CreateUIObject("Viewport", &t);
    viewport->Stretch();
    viewport->SetOffsetMax({0, -kTopBar});
    // Mask clips to the shape of a graphic on the same object, so the viewport needs an Image
    // although showMaskGraphic keeps it from being drawn.
    auto* viewportImage = viewport->gameObject().AddComponent<Image>();
    viewportImage->SetColor({0, 0, 0, 0.01f});
    viewport->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    // Unlike the rows' container it has no ContentSizeFitter: its height stays 0 until FillData
    // sets it to the sum of the sections.
    RectTransform* content = TopStrip(*viewport, "Content", 0);
    auto* layout = content->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->childControlWidth = true;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    album->content = content;
    // FillData uses the position in cardGroup as the rarity to look up, so this order decides
    // which cards a section gets as well as where it stands on the page.
    for (int r = 0; r < kCardRarityCount; ++r)
        album->cardGroup.emplace_back(BuildSection(*content, r));
    auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;

    // The rarity tabs.
    RectTransform* strip = CreateUIObject("Tabs", &t);
    strip->SetAnchoredPosition({0, 640});
    strip->SetSizeDelta({1080, 120});
    auto* tabs = strip->gameObject().AddComponent<TabCtrl>();
    // Tabs and scroll view work on the same content and are linked both ways: clicks go to
    // ClickTab, and scrolling is reported to OnChangeValue.
    tabs->content = content;
    for (int r = 0; r < kCardRarityCount; ++r)
        tabs->buttonTabs.emplace_back(BuildTab(*strip, *tabs, r));
    scroll->onValueChanged.AddPersistentListener(tabs, &TabCtrl::OnChangeValue);
    album->tabCtrl = tabs;

    // Added after the viewport and the tabs, because later siblings are drawn on top and the panel
    // has to cover them. The unlock effect follows for the same reason.
    album->watchAdsPanel = BuildWatchAdsPanel(t);

    RectTransform* fx = CreateUIObject("UnlockEffect", &t);
    auto* particles = fx->gameObject().AddComponent<ParticleSystem>();
    // Silent until GenCard moves it to the new tile and calls Play. With a rate of 0, the single
    // burst of 40 at time 0 is all it emits, and each particle lives 1 s.
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 1;
    particles->startLifetime = 1;
    particles->rateOverTime = 0;
    particles->bursts = {{0, 40}};
    album->fxUnlock = particles;
    return album;
}

// Gives other code the same tile, since BuildTileTemplate is local to this unit. Each call builds
// a new object, separate from the album's own template.
platform::GameObject* BuildCardTileTemplate() {
    return BuildTileTemplate();
}

// Likewise opens the local detail view to others, built under the given parent with the offset it
// has in the ad window.
CardDetail* BuildCardDetailView(platform::Transform& parent) {
    return BuildCardDetail(parent);
}
