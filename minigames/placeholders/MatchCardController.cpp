/*
 * Reads the level from DataMiniGameManager at each call, caching nothing.
 */
#include "minigames/placeholders/MatchCardController.h"

#include "data/DataMiniGameManager.h"

int CardMatch::CurrentLevel() {
    return DataMiniGameManager::CombineCardLevel();
}
