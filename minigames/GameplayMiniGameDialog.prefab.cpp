/*
 * Reads the HUD's authored values and builds its object tree from them. Load passes the asset to
 * Parse, which rejects missing, unordered or out-of-range entries, so the builder works only with
 * checked numbers. The builder uses the length for the bar, its fill and the start of the marker
 * row, and hands the shares to the ProgressBar that will read them. The root stays inactive
 * throughout.
 */
#include <string>

#include "minigames/GameplayMiniGameDialog.h"
#include "platform/ui/TweenTracks.h"
#include "data/AssetJson.h"
#include "ui/UiPrefabs.h"

using namespace platform;

MiniGameHudData MiniGameHudData::Parse(const nlohmann::json& document, std::string_view file) {
    MiniGameHudData data;
    const nlohmann::json& shares = AssetJson::Array(document, "mileStonePercent", file, "");
    if (shares.empty()) AssetJson::Fail(file, "mileStonePercent", "needs one share per star");
    for (size_t i = 0; i < shares.size(); ++i) {
        const std::string where = "mileStonePercent[" + std::to_string(i) + "]";
        // The type is checked before get<float>(), which would otherwise throw a JSON error that
        // names neither the file nor the entry.
        if (!shares[i].is_number()) AssetJson::Fail(file, where, "not a share");
        const float share = shares[i].get<float>();
        if (share < 0 || share > 1) AssetJson::Fail(file, where, "not between 0 and 1");
        // Compared with the last accepted share: 0.3, 0.6, 0.5 fails at index 2, while two equal
        // neighbours pass.
        if (!data.mileStonePercent.empty() && share < data.mileStonePercent.back())
            AssetJson::Fail(file, where, "below the milestone before it");
        data.mileStonePercent.push_back(share);
    }
    data.maxPosMileStone = AssetJson::Float(document, "maxPosMileStone", file, "");
    if (data.maxPosMileStone <= 0) AssetJson::Fail(file, "maxPosMileStone", "not a length");
    return data;
}

MiniGameHudData MiniGameHudData::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}

GameplayMiniGameDialog* BuildGameplayMiniGameDialog(Transform& dialogRoot) {
    // Loaded before any object is created, so a bad asset throws without leaving half a HUD under
    // the dialog root.
    const MiniGameHudData data = MiniGameHudData::Load();
    // The root lets taps through to the 3D table.
    Image* root = UiPrefabs::Backdrop(dialogRoot, "GameplayMiniGameDialog", {0, 0, 0, 0}, false);
    // The root is inactive while the fields are filled; Awake attaches the skip listener only if
    // buttonSkip is set by then.
    root->gameObject().SetActive(false);
    auto* hud = root->gameObject().AddComponent<GameplayMiniGameDialog>();

    Image* veil =
        UiPrefabs::Backdrop(root->transform(), "Veil", {0, 0, 0, 125.0f / 255.0f}, false);
    hud->imgBackground = veil;

    const Vector2 barPosition{0, 760};
    const float length = data.maxPosMileStone;
    Image* barImage = UiPrefabs::Panel(root->transform(), "ProgressBar", barPosition, {length, 60},
                                       {0.2f, 0.2f, 0.25f, 1});
    auto* bar = barImage->gameObject().AddComponent<ProgressBar>();
    bar->mileStonePercent = data.mileStonePercent;
    bar->maxPosMileStone = length;
    Image* fill = UiPrefabs::Panel(barImage->transform(), "Fill", {0, 0}, {length, 60},
                                   {0.3f, 0.85f, 0.35f, 1});
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    bar->fill = fill;
    bar->textTime =
        UiPrefabs::Label(barImage->transform(), "Time", "00:00", 44, {0, -70}, {300, 60});
    // Markers sit along the bar from its left end.
    RectTransform* marks = CreateUIObject("Milestones", &barImage->transform());
    // For a length of 800 the row starts at x -400, the left end of a bar centred on 0.
    marks->SetAnchoredPosition({-length / 2, 0});
    // One marker and one star per share, in the same order: index i in milestone, starActive and
    // mileStonePercent means the same star.
    for (size_t i = 0; i < data.mileStonePercent.size(); ++i) {
        const std::string n = std::to_string(i);
        RectTransform* marker = CreateUIObject("Milestone" + n, &marks->transform());
        Image* star = UiPrefabs::Panel(marker->transform(), "Star" + n, {0, 50}, {60, 60},
                                       {1, 0.85f, 0.2f, 1});
        star->SetRaycastTarget(false);
        UiPrefabs::Label(star->transform(), "Mark", "\u2605", 40, {0, 0}, {60, 60});
        bar->milestone.emplace_back(&marker->gameObject());
        bar->starActive.emplace_back(star);
    }
    // The show animation brings the bar from out of sight to its place.
    auto* show = barImage->gameObject().AddComponent<TweenPlayer>();
    show->duration = 0.5f;
    // The start values of both tracks must match the scale and position that InitMiniGame gives
    // the bar.
    show->AddTrack<ScaleTrack>(&barImage->transform(), Vector3{0, 0, 0}, Vector3{1, 1, 1});
    show->AddTrack<PositionTrack>(&barImage->transform(), Vector3{0, -1000, 0},
                                  Vector3{barPosition.x, barPosition.y, 0});
    bar->animShow = show;

    hud->progressBar = bar;
    hud->buttonSkip =
        UiPrefabs::MakeButton(root->transform(), "Skip", "Skip", {380, -820}, {260, 120});
    // Stays hidden until ShowSkipBtn, which InitMiniGame schedules.
    hud->buttonSkip->gameObject().SetActive(false);
    return hud;
}
