/*
 * Gathers the analytics names as compile-time string constants, with one helper that formats level
 * ids. The class holds no state and sends nothing itself. Using a constant turns a misspelt name
 * into a compile error instead of a separate entry in the data. The text is what identifies an
 * entry, so changing a string splits its data from what was recorded before, while renaming a
 * constant does not.
 */
#pragma once

#include <string>

// The game's analytics vocabulary: event, parameter and user-property names.
class TrackingData {
public:
    // Parameters
    static constexpr const char* UiNameParamName = "ui_name";
    // GetStrLevelId pads ids so that they sort as text in number order: "0009" comes before
    // "0010". This holds up to 9999, as "10000" sorts before "9999".
    static constexpr const char* LevelIdParamName = "level_id";
    static constexpr const char* TimeDurationParamName = "time_duration";
    static constexpr const char* IsClickBuyPackParamName = "is_click_buy_pack";
    static constexpr const char* PackIdParamName = "pack_id";
    // A name as general as this one gets its meaning from the event it is sent with.
    static constexpr const char* TypeParamName = "type";
    static constexpr const char* ReasonParamName = "reason";
    static constexpr const char* GameModeParamName = "game_mode";
    static constexpr const char* TotalNumPlayParamName = "total_num_play";
    static constexpr const char* NumStarParamName = "num_star";
    static constexpr const char* StatusParamName = "status";
    static constexpr const char* PurchaseItemIdParamName = "purchase_item_id";
    static constexpr const char* CurrencyTypeParamName = "currency_type";
    static constexpr const char* ChangeTypeParamName = "change_type";
    static constexpr const char* ValueParamName = "value";

    // Events
    static constexpr const char* HomeScreenClickEventName = "home_screen_click";
    // The screen is part of the event name, so clicks on different screens can be told apart
    // without looking at a parameter.
    static constexpr const char* QuestScreenClickEventName = "quest_screen_click";
    static constexpr const char* SelectModeClickEventName = "select_mode_click";
    static constexpr const char* ShelfScreenClickEventName = "shelf_screen_click";
    static constexpr const char* CollectionScreenClickEventName = "collection_screen_click";
    static constexpr const char* PvpMatchScreenClickEventName = "pvp_match_screen_click";
    static constexpr const char* PvpFightScreenClickEventName = "pvp_fight_screen_click";
    // Show and hide are separate events, so one visit to the screen spans two of them.
    static constexpr const char* PvpModifyScreenShowEventName = "pvp_modify_screen_show";
    static constexpr const char* PvpModifyScreenHideEventName = "pvp_modify_screen_hide";
    static constexpr const char* PvpModifyScreenClickEventName = "pvp_modify_screen_click";
    static constexpr const char* ShopScreenClickEventName = "shop_screen_click";
    static constexpr const char* RankScreenClickEventName = "rank_screen_click";
    // The outcome of a match is in the event name, not in a parameter.
    static constexpr const char* PvpStartEventName = "pvp_start";
    static constexpr const char* PvpWinEventName = "pvp_win";
    static constexpr const char* PvpLoseEventName = "pvp_lose";
    static constexpr const char* CardStoreScreenShowEventName = "card_store_screen_show";
    static constexpr const char* CardStoreScreenHideEventName = "card_store_screen_hide";
    // This name is also the beginning of the two below it, so a filter by prefix would count all
    // three; match the whole name.
    static constexpr const char* CardStoreBuyPackEventName = "card_store_buy_pack";
    static constexpr const char* CardStoreBuyPackSuccessEventName = "card_store_buy_pack_success";
    static constexpr const char* CardStoreBuyPackFailedEventName = "card_store_buy_pack_failed";
    static constexpr const char* CardOpenScreenShowEventName = "card_open_screen_show";
    static constexpr const char* CardOpenScreenHideEventName = "card_open_screen_hide";
    static constexpr const char* CardOpenScreenClickEventName = "card_open_screen_click";
    static constexpr const char* MinigameSelectEventName = "minigame_select";
    static constexpr const char* LevelStartEventName = "level_start";
    static constexpr const char* LevelCompletedEventName = "level_completed";
    // Unlike the pack event above, this one ends in "_click", so it is not a prefix of the success
    // and failure names.
    static constexpr const char* PurchaseItemClickEventName = "purchase_item_click";
    static constexpr const char* PurchaseItemSuccessEventName = "purchase_item_success";
    static constexpr const char* PurchaseItemFailedEventName = "purchase_item_failed";
    static constexpr const char* ResourceChangeEventName = "resource_change";
    // "giftbox" is one word in the text, so the string cannot be derived from the constant's name,
    // which would suggest "gift_box_click".
    static constexpr const char* GiftBoxClickEventName = "giftbox_click";

    // User properties
    static constexpr const char* PvpScorePropName = "pvp_score";
    // A user property describes the user and a later value replaces the earlier one, whereas a
    // parameter belongs to a single event.
    static constexpr const char* LevelNumStartPropName = "level_num_start";
    static constexpr const char* LevelNumCompletedPropName = "level_num_completed";

    // "0000" for 0 or less, else the decimal digits padded with zeros to at least four.
    static std::string GetStrLevelId(int levelId);
};
