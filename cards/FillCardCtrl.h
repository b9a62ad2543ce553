#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cards/ModelPreview.h"
#include "data/CardDataSO.h"
#include "framework/kit/SingletonMono.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/world/SpriteRenderer.h"

// The 3D collection shelf of the shown collection (CardDataManager::currTheme): one group of
// card slots per rarity from Common to Legendary, each showing as many slots as the player owns
// cards of that rarity in the collection, and twelve Ultimate models (0 to 5 for collection 0, 6
// to 11 for collection 1). New cards fly onto it; a tap on a shelf section (a collider tagged
// "CheckShow" with a CheckShowCard) opens the album at that rarity.
class FillCardCtrl : public Brask::SingletonMono<FillCardCtrl> {
public:
    using Action = std::function<void()>;
    using SlotGroup = std::vector<platform::Ref<platform::Transform>>;

    static constexpr const char* kShelfTag = "CheckShow";
    static constexpr float kFlightSeconds = 1.25f;

    SlotGroup listCommon;  // slots in filling order
    SlotGroup listRare;
    SlotGroup listUnique;
    SlotGroup listEpic;
    SlotGroup listLegend;
    std::vector<platform::Ref<ModelPreview>> listUltimate;  // twelve
    platform::Ref<platform::Button> nextBtn;
    platform::Ref<platform::Button> prevBtn;
    platform::Ref<platform::SpriteRenderer> collectionImg;  // the collection title
    int collectionCheck = -1;                               // the collection loaded last

    void Awake() override;
    // Reloads at every showing (and notes the collection loaded).
    void OnEnable() override;
    // The shelf tap.
    void Update() override;

    // Flies the card object onto its slot (an Ultimate card onto the next model not yet earned,
    // over all twelve), fills the slot, destroys the card object and calls ac, 1.25 s later. An
    // owned card's slot is the one of its place among the owned cards of its rarity in the shown
    // collection, so the shown slots always count the owned cards (a card of the collection not
    // shown fills none); any other card takes the next free slot. The last slot stands in when
    // the group is full. The slot is chosen now: flights under way keep theirs, so cards filed
    // one after another take slots one after another.
    void FillToShelf(platform::Transform& tf, const CardDataSO& cardData, Action ac);
    void LoadData();
    void SelectCollection(bool isNext);
    void CheckStatusBtn();
    // The slots of rarity 1 to 4; listCommon for any other value.
    SlotGroup& GetGroup(int rarity);
    // Leading entries whose object is active.
    static int GetCountActive(const SlotGroup& listTf);
    // Leading models, in list order, whose saved mark is 1.
    static int GetCountActiveUntimate(const std::vector<platform::Ref<ModelPreview>>& listTf);
    static bool IsPointerOverUI();

    // What the shelf sections show, for text front ends: the description of each section's
    // tappable marker.
    void RefreshShelfText();

    // "CollectionText/text_collection_0{n}" for collection n - 1.
    static std::string CollectionTitlePath(int collectionNumber);
    // The picture at a resource path: the sprite registered there, else the platform's picture.
    static platform::Sprite* LoadSprite(const std::string& path);

private:
    struct Flight {
        int group = 0;  // rarity 0 to 4, or 5 for the models
        int index = 0;
        platform::Ref<platform::Transform> card;
    };
    static constexpr int kNotOwned = -1;
    static constexpr int kOtherCollection = -2;
    // The card's place among the owned cards of its rarity in the shown collection (0 first);
    // kOtherCollection for an owned card of the other collection, kNotOwned otherwise.
    int ShelfPlace(const CardDataSO& card) const;
    int ChooseTarget(int group, int size, int filled);
    // fillsSlot false: the card only vanishes (its collection is not shown).
    void Land(int group, int index, bool fillsSlot, platform::Transform* card,
              const CardDataSO& cardData, const Action& ac);

    // Flights under way belong to the original: a copy starts with none.
    struct Flights : std::vector<Flight> {
        Flights() = default;
        Flights(const Flights&) : std::vector<Flight>() {}
        Flights& operator=(const Flights&) = delete;
    };
    Flights flights_;
};

// The shelf as authored, under `parent` (the home model), placed in front of the camera's
// initial pose: the title "CollectionTitle", the sections "CommonShelf" to "LegendShelf" with
// 15, 14, 12, 9 and 7 slots ("Slot01", ...) and "UltimateShelf" with the twelve models
// ("Model01" to "Model12"). Each section is a tappable collider tagged "CheckShow". The buttons
// switch the shown collection (they belong to the shelf screen).
FillCardCtrl* BuildCollectionShelf(platform::Transform* parent, platform::Button* nextBtn,
                                   platform::Button* prevBtn);
