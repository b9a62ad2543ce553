/*
 * Shows the owned cards of the selected collection as slots on a shelf and files newly won cards
 * onto it with a flight. LoadData rebuilds the whole shelf from the card service, on enabling and
 * on a change of collection. FillToShelf picks the target for a single card and animates it there,
 * and Land then shows the result. Cards still in the air are kept in flights_, so that cards sent
 * off in quick succession can be given successive places. Update turns a tap on a shelf section
 * into opening the album at that section's rarity.
 */
#include "cards/FillCardCtrl.h"

#include <algorithm>

#include "cards/CardFill.h"
#include "cards/ShowCardDialog.h"
#include "cards/TabCtrl.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/ECardRarity.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Physics.h"
#include "platform/world/PictureLibrary.h"
#include "platform/world/Tappable.h"
#include "services/GameGlobalManager.h"
#include "shell/CheckShowCard.h"

using namespace platform;

namespace {

constexpr int kUltimate = static_cast<int>(ECardRarity::Ultimate);
// listUltimate holds the models of the collections back to back: indices 0 to 5 for the first, 6
// to 11 for the second.
constexpr int kModelsPerCollection = 6;

// This index counts from 0 while a card's themeCard counts from 1, hence the + 1 wherever the two
// are compared. Without a card service the first collection is assumed.
int ShownCollection() {
    CardDataManager* cards = DataManager::Instance()->cardData.get();
    return cards ? cards->currTheme() : 0;
}

}  // namespace

// The listeners are added here and not in OnEnable, which runs at each showing and would stack
// them up.
void FillCardCtrl::Awake() {
    if (nextBtn) nextBtn->onClick.AddListener([this] { SelectCollection(true); });
    if (prevBtn) prevBtn->onClick.AddListener([this] { SelectCollection(false); });
}

void FillCardCtrl::OnEnable() {
    // Every showing: the owned cards may have changed while the shelf was hidden (cards of an
    // opened pack are owned before they are filed, and some never land).
    collectionCheck = ShownCollection();
    LoadData();
}

void FillCardCtrl::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit)) return;
    // The ray passes through screen UI, so a press on a button or dialog in front of the shelf has
    // to be ruled out separately.
    if (IsPointerOverUI() || !hit.collider->CompareTag(kShelfTag)) return;
    auto* section = hit.collider->GetComponent<CheckShowCard>();
    GameGlobalManager::LogEventProxy("shelf_screen_click", {"ui_name", "shelf_card"});
    auto* album = Brask::DialogManager::Show<ShowCardDialog>(true);
    if (!album) return;
    // The album is filled before the scroll, so the tab control moves over content that is already
    // there.
    album->FillData();
    if (album->tabCtrl && section) album->tabCtrl->ScrollToRarity(section->rarity);
}

// Gives the next free index: the filled places plus the flights of the same group heading beyond
// them. A flight aimed below filled is left out, since its place is already counted. With 3 of 8
// filled and flights to 3 and 4 the result is 5; a full group gives its last index. The size must
// be at least 1, or the clamp's bounds would cross.
int FillCardCtrl::ChooseTarget(int group, int size, int filled) {
    // Entries whose card is gone are dropped first, so they do not push later cards further along.
    std::erase_if(flights_, [](const Flight& f) { return !f.card; });
    int pending =
        static_cast<int>(std::count_if(flights_.begin(), flights_.end(), [&](const Flight& f) {
            return f.group == group && f.index >= filled;
        }));
    return std::clamp(filled + pending, 0, size - 1);
}

void FillCardCtrl::FillToShelf(Transform& tf, const CardDataSO& cardData, Action ac) {
    const bool ultimate = cardData.Rarity == kUltimate;
    // A rarity below 0 or above Ultimate falls back to group 0, which GetGroup maps to the common
    // slots.
    const int group =
        ultimate || (cardData.Rarity >= 0 && cardData.Rarity < kUltimate) ? cardData.Rarity : 0;
    Transform* target = nullptr;
    int index = 0;
    bool fillsSlot = true;
    if (ultimate) {
        if (!listUltimate.empty()) {
            index = ChooseTarget(group, static_cast<int>(listUltimate.size()),
                                 GetCountActiveUntimate(listUltimate));
            if (ModelPreview* m = listUltimate[static_cast<size_t>(index)].get())
                target = &m->transform();
        }
    } else {
        SlotGroup& slots = GetGroup(group);
        if (!slots.empty()) {
            // An owned card takes the slot of its place among the owned cards of its rarity,
            // which a load of the shelf may already show.
            const int place = ShelfPlace(cardData);
            // A card of a collection that is not on display still flies to a slot, but Land then
            // leaves that slot as it is.
            fillsSlot = place != kOtherCollection;
            // With 8 slots, a card at place 9 goes to index 7. A card without a place of its own
            // takes the next free slot.
            index = place >= 0 ? std::min(place, static_cast<int>(slots.size()) - 1)
                               : ChooseTarget(group, static_cast<int>(slots.size()),
                                              GetCountActive(slots));
            target = slots[static_cast<size_t>(index)].get();
        }
    }
    // Reached when the group's list is empty or its chosen entry is null. The card is still
    // removed and the callback still runs, so a caller waiting for the landing can go on.
    if (!target) {
        Debug::LogError("The shelf has no place for a card of rarity " +
                        std::to_string(cardData.Rarity));
        Destroy(&tf.gameObject());
        if (ac) ac();
        return;
    }
    // Entered at take-off, so that a card sent before this one lands counts it as pending.
    flights_.push_back({group, index, &tf});

    tweens::Scale(tf, tf.localScale() * 3.0f, 1).SetEase(Ease::Linear);
    if (cardData.Rarity >= 0 && cardData.Rarity < kUltimate) {
        // The delays keep the two turns apart: the first runs from 0.25 to 0.45 s, the second from
        // 0.75 to 1.2 s. The spin is applied to the first child, so it adds to the parent's turn
        // instead of competing with it.
        tweens::RotateQuaternion(tf, Quaternion::Euler({-70, 180, 0}), 0.2f)
            .SetEase(Ease::Linear)
            .SetDelay(0.25f);
        tweens::RotateQuaternion(tf, Quaternion::Euler({-15, 180, 0}), 0.45f)
            .SetEase(Ease::Linear)
            .SetDelay(0.75f);
        if (tf.childCount() > 0)
            tweens::LocalRotate(*tf.GetChild(0), {0, 180, 0}, 0.25f)
                .SetEase(Ease::Linear)
                .SetLoops(5, LoopType::Incremental);
    }
    // The card or this controller may be destroyed during the flight, so the completion holds Refs
    // and checks them. Without the controller neither Land nor the callback runs.
    Ref<Transform> card = &tf;
    Ref<FillCardCtrl> self = this;
    tweens::Jump(tf, target->position(), 100, 1, kFlightSeconds)
        .SetEase(Ease::InQuart)
        .OnComplete([self, card, group, index, fillsSlot, cardData, ac] {
            if (self) self->Land(group, index, fillsSlot, card.get(), cardData, ac);
        });
}

// Counts the owned cards of the same rarity and the displayed collection that are listed before
// this one. With collection 1 on display and cards A (1), B (2) and C (1) of one rarity, C gets
// place 1 and B gets kOtherCollection. The first entry with the same ID and rarity decides, so
// duplicates share its place.
int FillCardCtrl::ShelfPlace(const CardDataSO& card) const {
    CardDataManager* cards = DataManager::Instance()->cardData.get();
    if (!cards) return kNotOwned;
    const int shown = ShownCollection() + 1;
    int place = 0;
    for (const CardDataSO& owned : cards->ListCardUnlock()) {
        if (owned.ID == card.ID && owned.Rarity == card.Rarity)
            return owned.themeCard == shown ? place : kOtherCollection;
        if (owned.Rarity == card.Rarity && owned.themeCard == shown) ++place;
    }
    return kNotOwned;
}

// Ends a flight, with the callback last, when slot and texts are already up to date. A card
// destroyed on the way arrives as null, and its place is still filled. The index was bounded at
// take-off, so the lists must not shrink while cards are in the air.
void FillCardCtrl::Land(int group, int index, bool fillsSlot, Transform* card,
                        const CardDataSO& cardData, const Action& ac) {
    std::erase_if(flights_, [&](const Flight& f) { return !f.card || f.card == card; });
    if (group == kUltimate) {
        if (ModelPreview* model = listUltimate[static_cast<size_t>(index)].get()) {
            // Shown before the reveal so that its timed pop-up runs on an active object.
            model->gameObject().SetActive(true);
            model->ShowModel(index);
        }
        if (card) Destroy(&card->gameObject());
    } else if (!fillsSlot) {
        if (card) Destroy(&card->gameObject());
    } else {
        Transform* slot = GetGroup(group)[static_cast<size_t>(index)].get();
        if (slot)
            if (auto* fill = slot->GetComponent<CardFill>()) fill->FillData(cardData);
        if (card) Destroy(&card->gameObject());
        if (slot) slot->gameObject().SetActive(true);
    }
    RefreshShelfText();
    if (ac) ac();
}

// Rebuilds the shelf from nothing: each rarity's slots go off, then one per owned card of the
// collection goes on, from index 0 without gaps. GetCountActive relies on that unbroken run. Ten
// owned cards on eight slots show eight.
void FillCardCtrl::LoadData() {
    CheckStatusBtn();
    CardDataManager* cards = DataManager::Instance()->cardData.get();
    const int shown = cards ? cards->currTheme() : 0;
    std::vector<CardDataSO> owned;
    if (cards) owned = cards->GetListCardUnlock();
    for (int r = 0; r < kUltimate; ++r) {
        int n = static_cast<int>(std::count_if(owned.begin(), owned.end(), [&](const auto& c) {
            return c.Rarity == r && c.themeCard == shown + 1;
        }));
        SlotGroup& slots = GetGroup(r);
        for (auto& slot : slots)
            if (slot) slot->gameObject().SetActive(false);
        for (int i = 0; i < std::min<int>(n, static_cast<int>(slots.size())); ++i)
            if (Transform* slot = slots[static_cast<size_t>(i)].get())
                slot->gameObject().SetActive(true);
    }
    // The whole list is switched off first, as the models of the collection shown before would
    // otherwise stay visible.
    for (auto& model : listUltimate)
        if (model) model->gameObject().SetActive(false);
    for (int i = 0; i < kModelsPerCollection; ++i) {
        // Any collection index other than 0 uses the second block: for shown = 1, i = 2 gives
        // model 8.
        int index = shown == 0 ? i : i + kModelsPerCollection;
        if (index >= static_cast<int>(listUltimate.size())) break;
        if (ModelPreview* model = listUltimate[static_cast<size_t>(index)].get()) {
            // A model is switched on whether or not it is earned, so its active state says nothing
            // about ownership.
            model->gameObject().SetActive(true);
            model->UpdateShowModel(index);
        }
    }
    RefreshShelfText();
}

void FillCardCtrl::SelectCollection(bool isNext) {
    if (CardDataManager* cards = DataManager::Instance()->cardData.get())
        cards->SetcurrTheme(cards->currTheme() + (isNext ? 1 : -1));
    LoadData();
    GameGlobalManager::LogEventProxy(
        "collection_screen_click",
        {"ui_name", std::string("collection_home_") + (isNext ? "next" : "prev")});
}

void FillCardCtrl::CheckStatusBtn() {
    int shown = ShownCollection();
    // One of the two buttons shows at a time, which limits SelectCollection's steps to the indices
    // 0 and 1. A third collection would need another condition here and another model offset in
    // LoadData.
    if (nextBtn) nextBtn->gameObject().SetActive(shown <= 0);
    if (prevBtn) prevBtn->gameObject().SetActive(shown > 0);
    if (collectionImg) collectionImg->sprite = LoadSprite(CollectionTitlePath(shown + 1));
}

// Returns the list itself, so callers work on the real slots. Ultimate cards have models instead
// of slots, and the callers branch off before asking for that rarity.
FillCardCtrl::SlotGroup& FillCardCtrl::GetGroup(int rarity) {
    switch (rarity) {
        case 1:
            return listRare;
        case 2:
            return listUnique;
        case 3:
            return listEpic;
        case 4:
            return listLegend;
        default:
            return listCommon;
    }
}

// Stops at the first inactive or null slot, because the result serves as the index of the next
// free one: on, on, off, on gives 2.
int FillCardCtrl::GetCountActive(const SlotGroup& listTf) {
    int n = 0;
    for (const auto& tf : listTf) {
        if (!tf || !tf->gameObject().activeSelf()) break;
        ++n;
    }
    return n;
}

// Asks for the earned state by model index, since unearned models of the shown collection are
// active as well.
int FillCardCtrl::GetCountActiveUntimate(const std::vector<Ref<ModelPreview>>& listTf) {
    int n = 0;
    for (int i = 0; i < static_cast<int>(listTf.size()); ++i) {
        if (ModelPreview::GetShowModel(i) != 1) break;
        ++n;
    }
    return n;
}

// Either answer is enough: the event system's own state, or a raycast at the current pointer
// position that hits something.
bool FillCardCtrl::IsPointerOverUI() {
    EventSystem& events = EventSystem::current();
    if (events.IsPointerOverGameObject()) return true;
    Vector3 pointer = Input::mousePosition();
    return !events.RaycastAll({pointer.x, pointer.y}).empty();
}

// The 0 is fixed text, so collection 1 gives the suffix 01; the pattern holds two digits only up
// to 9.
std::string FillCardCtrl::CollectionTitlePath(int collectionNumber) {
    return "CollectionText/text_collection_0" + std::to_string(collectionNumber);
}

// A picture found in Resources wins, and the picture library is asked only when there is none.
Sprite* FillCardCtrl::LoadSprite(const std::string& path) {
    if (auto* sprite = Resources::Load<Sprite>(path)) return sprite;
    return PictureLibrary::LoadSprite(path);
}

// Rewrites the description of each section that has a Tappable, from the slots and models as they
// stand. It therefore has to run after they change, as LoadData and Land do.
void FillCardCtrl::RefreshShelfText() {
    const int collection = ShownCollection() + 1;
    CardDataManager* cards = DataManager::Instance()->cardData.get();
    const std::vector<CardDataSO> owned =
        cards ? cards->GetListCardUnlock() : std::vector<CardDataSO>{};
    for (CheckShowCard* section : gameObject().GetComponentsInChildren<CheckShowCard>(true)) {
        auto* tap = section->GetComponent<Tappable>();
        if (!tap) continue;
        std::string text;
        // Counting only active models limits the figures to the displayed collection: six active
        // models with two earned read as 2 of 6 earned.
        if (section->rarity == kUltimate) {
            int earned = 0, shown = 0;
            for (int i = 0; i < static_cast<int>(listUltimate.size()); ++i) {
                ModelPreview* m = listUltimate[static_cast<size_t>(i)].get();
                if (!m || !m->gameObject().activeSelf()) continue;
                ++shown;
                if (ModelPreview::GetShowModel(i) == 1) ++earned;
            }
            text = "Ultimate models of collection " + std::to_string(collection) + ": " +
                   std::to_string(earned) + " of " + std::to_string(shown) + " earned";
        } else {
            // A slot stands for an owned card; its face is a random card of the rarity, which
            // may or may not be one the player owns.
            std::string faces;
            int count = 0;
            for (auto& slot : GetGroup(section->rarity)) {
                if (!slot || !slot->gameObject().activeSelf()) continue;
                ++count;
                auto* fill = slot->GetComponent<CardFill>();
                std::string name = fill ? fill->ShownCardName() : std::string();
                // The slot reveals only the name on its face, so ownership is matched by name
                // within the section's rarity.
                const bool mine = std::any_of(owned.begin(), owned.end(), [&](const CardDataSO& c) {
                    return c.Rarity == section->rarity && c.NameCard == name;
                });
                faces += (faces.empty() ? "" : ", ") + (name.empty() ? std::string("?") : name) +
                         (mine ? " (owned)" : "");
            }
            // Two active slots could end the line with "2 owned; the slots show A (owned), B". A
            // slot without a name appears as a question mark.
            text = ToString(static_cast<ECardRarity>(section->rarity)) + " cards of collection " +
                   std::to_string(collection) + ": " +
                   (count == 0 ? std::string("none")
                               : std::to_string(count) + " owned; the slots show " + faces);
        }
        tap->description = std::move(text);
    }
}
