/*
 * Passes each profile field straight through to the preference store under its own key. Nothing is
 * held in memory or checked here, so a reader sees the latest stored value, and an absent one
 * reads as empty text or rank 0.
 */
#include "data/MyRankData.h"

#include "platform/storage/PlayerPrefs.h"

using platform::PlayerPrefs;

std::string MyRankData::PlayerName() {
    return PlayerPrefs::GetString(kPlayerName, "");
}
void MyRankData::SetPlayerName(const std::string& value) {
    PlayerPrefs::SetString(kPlayerName, value);
}
int MyRankData::sttRank() {
    return PlayerPrefs::GetInt(kSttRank, 0);
}
void MyRankData::SetSttRank(int value) {
    PlayerPrefs::SetInt(kSttRank, value);
}
std::string MyRankData::countryCode() {
    return PlayerPrefs::GetString(kCountryCode, "");
}
void MyRankData::SetCountryCode(const std::string& value) {
    PlayerPrefs::SetString(kCountryCode, value);
}
std::string MyRankData::avrtar() {
    return PlayerPrefs::GetString(kAvrtar, "");
}
void MyRankData::SetAvrtar(const std::string& value) {
    PlayerPrefs::SetString(kAvrtar, value);
}
