#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardStoreDialog.h"
#include "cards/CardTileLinks.h"
#include "cards/FillCardCtrl.h"
#include "cards/ShelfsDialog.h"
#include "cards/ShowCardDialog.h"
#include "data/CardDataManager.h"
#include "data/DataCardStatsSO.h"
#include "data/DataManager.h"
#include "data/RateUnlockCardSOExcel.h"
#include "framework/kit/dialog/DialogManager.h"
#include "framework/kit/dialog/NotificationDialog.h"
#include "home/GameHooks.h"
#include "home/HomeUI.h"
#include "minigames/GameCollectionManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/PictureLibrary.h"
#include "shell/AudioManager.h"
#include "shell/GiftBoxBtnCtrl.h"

namespace collectiontest {

// 5 March 2024, 10:00, local time = UTC.
inline platform::EngineConfig Config() {
    platform::EngineConfig c;
    c.clockStartUtc =
        platform::DateTime::FromParts(2024, 3, 5, 10, 0, 0, 0, platform::DateTimeKind::Utc);
    c.seed = 11;
    return c;
}

// A table row of collection `theme` (1 or 2).
inline CardDataSO Row(int id, int rarity, int theme) {
    CardDataSO row;
    row.ID = std::to_string(id);
    row.NameID = "card_" + row.ID;
    row.Class = id % 12;
    row.NameCard = "Card " + row.ID;
    row.Description = "Card number " + row.ID + ".";
    row.Rarity = rarity;
    row.Star = 1 + id % 3;
    row.ATK = 10 + id;
    row.HP = 20 + id;
    row.themeCard = theme;
    return row;
}

// Cards per rarity, Common to Ultimate, of the test table.
inline constexpr int kCollection1Counts[] = {4, 3, 2, 7, 2, 2};
inline constexpr int kCollection2Counts[] = {2, 2, 2, 2, 2, 2};

// The test table: IDs from 1 upward, collection 1 first, by rarity, in table order.
inline std::vector<CardDataSO> TestTable() {
    std::vector<CardDataSO> rows;
    int id = 1;
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < kCollection1Counts[r]; ++i) rows.push_back(Row(id++, r, 1));
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < kCollection2Counts[r]; ++i) rows.push_back(Row(id++, r, 2));
    return rows;
}

// A table with as many cards per rarity as the designer's, in both collections.
inline std::vector<CardDataSO> FullSizeTable() {
    constexpr int counts[] = {15, 14, 12, 9, 7, 6};
    std::vector<CardDataSO> rows;
    int id = 1;
    for (int theme = 1; theme <= 2; ++theme)
        for (int r = 0; r < 6; ++r)
            for (int i = 0; i < counts[r]; ++i) rows.push_back(Row(id++, r, theme));
    return rows;
}

// The collection's pieces in the current engine: the card service with a table, a main
// camera at the initial pose, a canvas with the dialog registry, the home screen, the card
// store, the shelf screen, the album and the shelf under a home model. Links record what they
// were asked to do.
class CollectionWorld {
public:
    explicit CollectionWorld(std::vector<CardDataSO> table = TestTable()) {
        using namespace platform;
        stats = std::make_unique<DataCardStatsSO>();
        stats->DataStatsBase = std::move(table);
        scripted = std::make_unique<RateUnlockCardSOExcel>();
        InstallGameHooks();
        // The player-data root with the card service, as the game scene has them.
        GameObject* root = GameObject::Create("DataManager");
        root->SetActive(false);
        data = root->AddComponent<DataManager>();
        data->resData = root->AddComponent<ResData>();
        GameObject* service = GameObject::Create("CardDataManager", &root->transform());
        cards = service->AddComponent<CardDataManager>();
        cards->dataCardStatsSO = stats.get();
        cards->rateUnlockCardSoExcel = scripted.get();
        data->cardData = cards;
        root->SetActive(true);
        for (int r = 0; r < 6; ++r)
            cards->bgRarityCardUnlock.emplace_back(
                PictureLibrary::LoadSprite("Backgrounds/unlock_" + std::to_string(r)));

        BuildAudioManager();

        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->AddComponent<Camera>();
        camObject->transform().SetPosition({120, 85, -120});
        camObject->transform().SetEulerAngles({45, 0, 0});

        canvas = CreateUIObject<Canvas>("Canvas", nullptr);
        canvas->UpdateRootRect();
        dialogRoot = CreateUIObject("Dialogs", &canvas->transform());
        dialogRoot->Stretch();
        manager = canvas->gameObject().AddComponent<Brask::DialogManager>();
        manager->canvas = &canvas->transform();
        manager->parrentAllDialog = dialogRoot;
        RegisterNotificationDialogPrefab();

        home = BuildHomeUI(*dialogRoot);
        store = BuildCardStoreDialog(*dialogRoot);
        giftButton = BuildGiftBoxBtnCtrl(*dialogRoot);
        shelfScreen = BuildShelfsDialog(*dialogRoot);
        album = BuildShowCardDialog(*dialogRoot);
        for (Brask::Dialog* d :
             std::initializer_list<Brask::Dialog*>{home, store, shelfScreen, album, giftButton})
            manager->Dialogs.emplace_back(d);

        homeModel = GameObject::Create("HomeModel");
        GameCollectionManager::Instance()->homeModel = homeModel;
        shelf =
            BuildCollectionShelf(&homeModel->transform(), ShelfCollectionButton(*shelfScreen, true),
                                 ShelfCollectionButton(*shelfScreen, false));

        CardTileLinks::Current().showCardPopup = [this](const CardDataSO& card, bool equip) {
            calls.push_back("popup " + card.ID + (equip ? " equip" : ""));
        };
    }

    // Owns a card of the table by ID, as a pack or an unlock does.
    const CardDataSO& Own(int id) {
        const CardDataSO& row = TableRow(id);
        cards->AddCardUnlock(row);
        return row;
    }
    const CardDataSO& TableRow(int id) const {
        for (const CardDataSO& row : stats->DataStatsBase)
            if (row.ID == std::to_string(id)) return row;
        throw std::out_of_range("no card " + std::to_string(id));
    }

    // The first table ID of a rarity in a collection (1 or 2).
    int FirstId(int rarity, int theme) const {
        for (const CardDataSO& row : stats->DataStatsBase)
            if (row.Rarity == rarity && row.themeCard == theme) return std::stoi(row.ID);
        return 0;
    }

    GroupCard& Section(int rarity) const { return *album->cardGroup[static_cast<size_t>(rarity)]; }
    // The visible rows of an album section.
    std::vector<RowPref*> Rows(int rarity) const {
        std::vector<RowPref*> out;
        platform::Transform& rows = *Section(rarity).content;
        for (int i = 0; i < rows.childCount(); ++i) {
            platform::GameObject& row = rows.GetChild(i)->gameObject();
            if (row.activeSelf())
                if (auto* r = row.GetComponent<RowPref>()) out.push_back(r);
        }
        return out;
    }
    // The cell at position k (0-based) of an album section.
    ItemCardInfor* Cell(int rarity, int k) const {
        auto rows = Rows(rarity);
        if (k / 3 >= static_cast<int>(rows.size())) return nullptr;
        return rows[static_cast<size_t>(k / 3)]->itemCard[static_cast<size_t>(k % 3)].get();
    }
    static bool Shows(const platform::Ref<platform::GameObject>& go) {
        return go && go->activeSelf();
    }
    template <class T>
    static bool Shows(const platform::Ref<T>& c) {
        return c && c->gameObject().activeSelf();
    }

    std::unique_ptr<DataCardStatsSO> stats;
    std::unique_ptr<RateUnlockCardSOExcel> scripted;
    DataManager* data = nullptr;
    CardDataManager* cards = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::RectTransform* dialogRoot = nullptr;
    Brask::DialogManager* manager = nullptr;
    HomeUI* home = nullptr;
    CardStoreDialog* store = nullptr;
    GiftBoxBtnCtrl* giftButton = nullptr;
    ShelfsDialog* shelfScreen = nullptr;
    ShowCardDialog* album = nullptr;
    platform::GameObject* homeModel = nullptr;
    FillCardCtrl* shelf = nullptr;
    std::vector<std::string> calls;
};

}  // namespace collectiontest
