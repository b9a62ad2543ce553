/*
 * Sets up the player's saved progress when the root is created and gives typed access to the
 * counters in the preference store. Awake finds the currencies, connects and starts the card
 * service, prepares the battle holder, runs the leaderboard hook and counts the login day. The
 * accessors hold no state of their own: a getter reads the store with a default for an absent key
 * and a setter writes to it, so the keys and defaults here are part of the save format.
 */
#include "data/DataManager.h"

#include "data/Const.h"
#include "data/DataHooks.h"
#include "framework/kit/Hooks.h"
#include "platform/core/Clock.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StoreTransaction.h"

using platform::PlayerPrefs;

void DataManager::Awake() {
    // A component given by the scene wins, then one already on this object; a new one is added
    // only when both are lacking.
    if (!resData) {
        resData = GetComponent<ResData>();
        if (!resData) resData = gameObject().AddComponent<ResData>();
    }
    if (cardData) {
        // Comes before Init, which reads ThemeSelected through these counters to choose the list
        // to load.
        cardData->SetPlayerCounters(this);
        cardData->Init();
    }
    if (gameBattleData) gameBattleData->Init();
    Brask::RunHook(DataHooks::Current().makeTopRanks);
    CountLoginDay();
}

void DataManager::OnDestroy() {
    // Keeps the card service from holding a pointer to a destroyed root.
    if (cardData) cardData->SetPlayerCounters(nullptr);
}

void DataManager::CountLoginDay() {
    const int today = platform::Clock::Now().Day();
    // An absent day reads as 0, which matches no day of the month, so a first launch on the 9th
    // stores 9 and raises the count from 0 to 1; a second launch that day changes neither.
    if (Day() != today) {
        platform::StoreTransaction count;  // the day with its count
        SetDay(today);
        SetLoginDay(LoginDay() + 1);
    }
}

int DataManager::ThemeSelected() const {
    return PlayerPrefs::GetInt("ThemeSelected", 0);
}
void DataManager::SetThemeSelected(int v) {
    PlayerPrefs::SetInt("ThemeSelected", v);
}
int DataManager::CountCardBought() const {
    return PlayerPrefs::GetInt("CountCardBought", 0);
}
void DataManager::SetCountCardBought(int v) {
    PlayerPrefs::SetInt("CountCardBought", v);
}
int DataManager::Day() const {
    return PlayerPrefs::GetInt(Const::GameConfig::CurrentDay, 0);
}
void DataManager::SetDay(int v) {
    PlayerPrefs::SetInt(Const::GameConfig::CurrentDay, v);
}
int DataManager::LoginDay() const {
    return PlayerPrefs::GetInt(Const::GameConfig::LoginDay, 0);
}
void DataManager::SetLoginDay(int v) {
    PlayerPrefs::SetInt(Const::GameConfig::LoginDay, v);
}
int DataManager::CountPlayMiniGame() const {
    return PlayerPrefs::GetInt("CountPlayMiniGame", 0);
}
void DataManager::SetCountPlayMiniGame(int v) {
    PlayerPrefs::SetInt("CountPlayMiniGame", v);
}
int DataManager::CountPlayMiniGameEnd() const {
    return PlayerPrefs::GetInt("CountPlayMiniGameEnd", 0);
}
void DataManager::SetCountPlayMiniGameEnd(int v) {
    PlayerPrefs::SetInt("CountPlayMiniGameEnd", v);
}
int DataManager::IsShowDialogPVP() const {
    return PlayerPrefs::GetInt("IsShowDialogPVP", 0);
}
void DataManager::SetIsShowDialogPVP(int v) {
    PlayerPrefs::SetInt("IsShowDialogPVP", v);
}
int DataManager::CountTimePlayBattlePVP() const {
    // The key differs from the method's name; renaming it would lose saved counts.
    return PlayerPrefs::GetInt("CountTimePlayBattle", 1);
}
void DataManager::SetCountTimePlayBattlePVP(int v) {
    PlayerPrefs::SetInt("CountTimePlayBattle", v);
}
int DataManager::CurrLevelBattlePVP() const {
    // The default equals ConfigGameBattleSOExcel::kFirstRepeatedRow, so a change to one should be
    // matched in the other.
    return PlayerPrefs::GetInt("CurrLevelBattlePVP", 15);
}
void DataManager::SetCurrLevelBattlePVP(int v) {
    PlayerPrefs::SetInt("CurrLevelBattlePVP", v);
}
int DataManager::ScorePVP() const {
    return PlayerPrefs::GetInt("ScorePVP", 0);
}
void DataManager::SetScorePVP(int v) {
    PlayerPrefs::SetInt("ScorePVP", v);
}
int DataManager::TutorialOpenUnpackCard() const {
    return PlayerPrefs::GetInt("TutorialOpenUnpackCard", 0);
}
void DataManager::SetTutorialOpenUnpackCard(int v) {
    PlayerPrefs::SetInt("TutorialOpenUnpackCard", v);
}
std::string DataManager::QuestComplete() const {
    return PlayerPrefs::GetString(Const::GameConfig::QuestComplete, "");
}
void DataManager::SetQuestComplete(const std::string& v) {
    PlayerPrefs::SetString(Const::GameConfig::QuestComplete, v);
}
int DataManager::CountWinPVP() const {
    return PlayerPrefs::GetInt(Const::MiniGame::WinPvp, 0);
}
void DataManager::SetCountWinPVP(int v) {
    PlayerPrefs::SetInt(Const::MiniGame::WinPvp, v);
}
int DataManager::CountPlayPVP() const {
    return PlayerPrefs::GetInt(Const::MiniGame::PlayPvp, 0);
}
void DataManager::SetCountPlayPVP(int v) {
    PlayerPrefs::SetInt(Const::MiniGame::PlayPvp, v);
}
