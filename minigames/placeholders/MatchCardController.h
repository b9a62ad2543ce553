#pragma once

#include <vector>

#include "minigames/BaseCard.h"
#include "minigames/BaseMiniGame.h"
#include "data/SO_LvData_CombineCard.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

// A card-game controller with the base round frame only; nothing creates it.
class MatchCardController : public BaseMiniGame {};

// An idle card of that controller: its counters and the combine game's level.
class CardMatch : public BaseCard {
public:
    platform::Ref<platform::Behaviour> combineHolder;  // the picture puzzle's holder
    platform::Ref<platform::Transform> pointSpawnCard;
    float randomRadius = 5;
    SO_LvDiff_CombineCard dataLevel;
    int cardNumber = 0;
    int classNumber = 0;
    std::vector<platform::Ref<BaseCard>> listCard;

    // The picture puzzle's level.
    static int CurrentLevel();
    int CurrentCardNumber() const { return currentCardNumber_; }
    void SetCurrentCardNumber(int value) { currentCardNumber_ = value; }
    bool IsCompleteLevel() const { return currentCardNumber_ >= cardNumber; }

private:
    int currentCardNumber_ = 0;
};
