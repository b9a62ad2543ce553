#pragma once

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/CardDataSO.h"
#include "data/DataCardStatsSO.h"
#include "data/DataItemPack.h"
#include "data/ECardClass.h"
#include "data/ECardRarity.h"
#include "data/InfoCardUnlock.h"
#include "data/ItemPackShopData.h"
#include "data/RateUnlockCardSOExcel.h"
#include "data/StoredCardList.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/storage/Json.h"
#include "platform/ui/Sprite.h"

// The card service: the card table and its stats, card pictures, the owned collection and the
// battle deck, the store catalogue with the packs bought per collection, and the contents of an
// opened pack. The game scene places it under the player-data root; on its own (tests) it reads
// and writes the same preference keys.
class CardDataManager : public platform::Behaviour {
public:
    static constexpr const char* C_SaveListDataItemPacks = "C_SaveListDataItemPacks";
    static constexpr const char* C_ListCardsUnlock = "C_ListCardsUnlock";
    static constexpr const char* C_ListCardBattleMode = "ListCardBattleMode";
    static constexpr const char* kSaveCurrentPackCardUnlockKey = "SaveCurrentPackCardUnlock";

    // The stored form of the collection and the deck: {"items":[...]}.
    template <class T>
    struct SerializationWrapper {
        std::vector<T> items;

        SerializationWrapper() = default;
        explicit SerializationWrapper(std::vector<T> list) : items(std::move(list)) {}

        static constexpr auto jsonFields =
            std::tuple{platform::JsonField{"items", &SerializationWrapper::items}};
    };

    // The player counters the service reads and writes (`ThemeSelected` and `CountCardBought`
    // of the player-data root), read at every access.
    class PlayerCounters {
    public:
        virtual ~PlayerCounters() = default;
        virtual int ThemeSelected() const = 0;
        virtual void SetThemeSelected(int value) = 0;
        virtual int CountCardBought() const = 0;
    };

    // Scene fields, in declaration order.
    std::vector<ItemPackShopData> saveListDataItemPacks;  // bought packs of the store's collection
    std::vector<DataItemPack> dataItemPack;               // the catalogue; the store reads entry 0
    std::vector<platform::Ref<platform::Sprite>> iconItemPack;           // by rarity
    std::vector<platform::Ref<platform::Sprite>> iconItemPackSpecial;    // by rarity
    std::vector<platform::Ref<platform::Sprite>> iconTypeAttacks;        // by TypeAttack
    std::vector<platform::Ref<platform::Sprite>> bgItemPackSpecial;      // by rarity
    std::vector<platform::Ref<platform::Sprite>> bgRarityCardUnlock;     // by rarity
    std::vector<platform::Ref<platform::Sprite>> bgRarityCardEvolution;  // by rarity
    std::vector<platform::Ref<platform::Sprite>> bgRarityPackCard;       // by rarity
    std::vector<platform::Ref<platform::Sprite>> iconClass;              // by class
    std::vector<platform::Ref<platform::Sprite>> bgRarityCard;           // by rarity
    platform::Ref<DataCardStatsSO> dataCardStatsSO;
    platform::Ref<RateUnlockCardSOExcel> rateUnlockCardSoExcel;
    // The rarity draw of a pack; seeded from the platform's seed source.
    platform::SystemRandom random;

    // The collection shown by the shelf and the album (0 or 1).
    int currTheme() const { return currTheme_; }
    void SetcurrTheme(int value) { currTheme_ = value; }

    // Null: the preference keys themselves.
    void SetPlayerCounters(PlayerCounters* counters) { counters_ = counters; }

    // ---- Card table and stats

    // A new record with the stats of card ID at a rarity and star level; an empty record when
    // no row has exactly the ID's decimal text.
    CardDataSO GetDataStats(int ID, ECardRarity CardRarity, int star) const;
    static CardDataSO GetDataStats(const std::vector<CardDataSO>& table, int ID,
                                   ECardRarity CardRarity, int star);
    // 1.7, 2.6, 3.7, 4.9, 6.1 for Rare to Ultimate; 1 otherwise.
    static float GetRarityMultiplier(ECardRarity rarity);
    // 1.5, 2.3, 3.4, 5.1 for stars 2 to 5; 1 otherwise.
    static float GetStarMultiplier(int star);

    // The picture at "SO/CardIcons/" + class name + "/" + NameID of the card `id`: the sprite
    // registered with the resources there, else the art registered with the platform's picture
    // library there. Null when there is no art (the views show a placeholder themselves) and
    // for an id the table does not have (an id that is not a decimal integer reads as none).
    platform::Sprite* GetIconCard(const std::string& id, ECardRarity rarity, int star) const;
    static std::string IconPath(const CardDataSO& card);
    // Entries of the sprite tables; null outside the table.
    platform::Sprite* GetIconClass(int classID) const;
    platform::Sprite* GetRarityIcon(ECardRarity rarity) const;  // iconClass at the rarity's index
    platform::Sprite* GetBGCard(ECardRarity rarity) const;

    // The table rows themselves (not copies), in table order.
    std::vector<const CardDataSO*> GetAllCardWithRariry(int rarity) const;
    // A uniformly random row of the rarity (of collection themeSelect unless isBattle), drawn
    // from the engine's global generator. Throws std::logic_error "No cards available with the
    // specified rarity." when there is none.
    const CardDataSO& RandomCardWithRarity(int rarity, bool isBattle, int themeSelect) const;

    const std::vector<CardDataSO>& Table() const;

    // ---- Collection and deck

    // The owned cards, a copy; empty when none are stored.
    std::vector<CardDataSO> GetListCardUnlock() const;
    // The same without a copy, valid until the collection is next read or written. The
    // stored text is parsed again only when it changed.
    const std::vector<CardDataSO>& ListCardUnlock() const;
    // Adds the card unless one with the same ID and rarity is owned; true when added.
    bool AddCardUnlock(const CardDataSO& cardSO);
    // Stores the collection and flushes the store.
    void SaveToPlayerPrefs(const std::vector<CardDataSO>& cards);
    // Stores the deck, unchanged, and flushes the store.
    void SaveListCardUseOnBattleMode(const std::vector<CardDataSO>& cards);
    // The saved deck, parsed anew; nothing when no deck was ever saved.
    std::optional<std::vector<CardDataSO>> GetListCardUseOnBattleMode() const;

    // ---- Store catalogue and bought packs

    // Loads the bought packs of the store's collection and shows that collection.
    void Init();
    std::vector<ItemPackShopData> GetListCardBoughtItemShop() const;
    void SaveListCardBoughtItemShop(const std::vector<ItemPackShopData>& list);
    // Records a bought pack (once per catalogue entry until the next Init) and opens the next
    // row or the next collection when one is bought out.
    void AddCardBoughtItemShop(const ItemPackShopData& item);
    // The collection the last pack recorded in this run was bought in (the store's collection
    // before that record, which switches it when the pack completes the collection); none
    // before the first record.
    std::optional<int> LastBoughtTheme() const { return lastBoughtTheme_; }
    // While set, pack contents are drawn from this collection instead of the store's.
    void SetDealTheme(std::optional<int> theme) { dealTheme_ = theme; }
    // More than 9 saved entries of the rarity in the current collection.
    bool CheckBuyAllCardECardRarity(ECardRarity rarity) const;
    // 60 or more saved entries in the current collection.
    bool CheckBuyAllPackCard() const;
    std::optional<ItemPackShopData> GetCardBoughtItemShop(ECardRarity rarity, int id) const;
    // The highest open store row, 0 (Common) to 5 (Ultimate).
    int SaveCurrentPackCardUnlock() const;
    void SetSaveCurrentPackCardUnlock(int value);
    // 10, 15, 22, 27, 35, 40 gold for Common to Ultimate; 0 otherwise.
    static int GetPrice(ECardRarity rarity);
    static std::vector<ItemPackShopData> GetItemPackShopList(ECardRarity rarity);
    // Rebuilds the catalogue: one entry with the six rows.
    void LoadDataItemPackShop();
    static std::string BoughtListKey(int theme);

    // ---- Pack contents

    // The rarity grid in percent: [drawn rarity][pack rarity].
    static constexpr std::array<std::array<int, 6>, 6> kRarityGrid{{
        {70, 64, 58, 52, 45, 34},
        {20, 22, 24, 26, 28, 30},
        {7, 9, 11, 13, 15, 18},
        {2, 3, 4, 5, 6, 8},
        {1, 2, 3, 4, 5, 7},
        {0, 0, 0, 0, 1, 3},
    }};

    // Card indexCard (0 to 3) of the store pack at level indexCardPack: scripted while the
    // scripted phase lasts, else random. A slot whose card is not in the table (designer data
    // that failed to load) is drawn at random instead, with an error line.
    CardDataSO GetCardUnlockSOByIndex(int indexCard, ECardRarity rarityPack, int indexCardPack);
    // The same, always random (packs granted by purchases).
    CardDataSO GetRandomCardUnlockSOByIndex(int indexCard, ECardRarity rarityPack);
    // Four slots: the scripted entry of the level while CountCardBought is below the number of
    // entries (four empty slots when the level has none), else a random draw.
    std::vector<InfoCardUnlock> GetRateCardUnlockData(ECardRarity rarity, int indexCardPack);
    std::vector<InfoCardUnlock> GetRandomRateCardUnlockData(ECardRarity rarity);
    // A random draw of four slots: cards of the deal collection when one is set, else of the
    // store's collection.
    std::vector<InfoCardUnlock> GetRateUnpackCardWithRarity(ECardRarity rarity);
    // Four rarities drawn from the column of a pack rarity with `random`.
    std::vector<int> GetElementsByPercentageFromColumn(int columnIndex);
    // One column of the grid, Common first. Throws std::out_of_range "Column index is out of
    // range." outside 0 to 5.
    static std::array<int, 6> GetColumn(int columnIndex);
    // The rarity that a draw r (1 to the column's sum) lands on: the first whose running sum
    // reaches r.
    static int RarityAtDraw(const std::array<int, 6>& column, int r);

private:
    PlayerCounters& Counters() const;
    const CardDataSO* FindRow(const std::string& id) const;
    CardDataSO CardFromSlot(const std::vector<InfoCardUnlock>& slots, int indexCard,
                            ECardRarity rarityPack, bool randomWhenMissing);
    platform::Sprite* SpriteAt(const std::vector<platform::Ref<platform::Sprite>>& table,
                               int index) const;

    int currTheme_ = 0;
    PlayerCounters* counters_ = nullptr;
    std::optional<int> lastBoughtTheme_;
    std::optional<int> dealTheme_;
    StoredCardList ownedCards_{C_ListCardsUnlock};
    std::vector<CardDataSO> noCards_;  // what ListCardUnlock gives without a collection
    StoredCardList deckCards_{C_ListCardBattleMode};
};
