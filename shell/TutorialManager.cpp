/*
 * Reads and writes two flags in PlayerPrefs with no copy in memory; a missing tutorial key counts
 * as true, a missing PVP key as false.
 */
#include "shell/TutorialManager.h"

#include "platform/storage/PlayerPrefs.h"

using platform::PlayerPrefs;

bool TutorialManager::isTutorialProgeress() {
    return PlayerPrefs::GetInt(kTutorialProgress, 1) == 1;
}

void TutorialManager::SetIsTutorialProgeress(bool value) {
    PlayerPrefs::SetInt(kTutorialProgress, value ? 1 : 0);
}

bool TutorialManager::isBackHomeShowPVP() {
    return PlayerPrefs::GetInt(kBackHomeShowPVP, 0) == 1;
}

void TutorialManager::SetIsBackHomeShowPVP(bool value) {
    PlayerPrefs::SetInt(kBackHomeShowPVP, value ? 1 : 0);
}
