/*
 * Keeps the start mark as an integer preference; a key never written reads as 0 and so as false.
 */
#include "shell/CacheStart.h"

#include "platform/storage/PlayerPrefs.h"

bool CacheStart::isRunStartGame() {
    return platform::PlayerPrefs::GetInt(kRunStartGame, 0) == 1;
}

void CacheStart::SetIsRunStartGame(bool value) {
    platform::PlayerPrefs::SetInt(kRunStartGame, value ? 1 : 0);
}
