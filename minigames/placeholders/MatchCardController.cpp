#include "minigames/placeholders/MatchCardController.h"

#include "minigames/DataMiniGameManager.h"

int CardMatch::CurrentLevel() {
    return DataMiniGameManager::CombineCardLevel();
}
