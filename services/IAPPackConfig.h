#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "services/BaseItem.h"
#include "services/GameEvent.h"
#include "services/GameVariable.h"

// The shop layout: groups of packs, each pack priced as a store product or in an item (gems),
// each giving a list of rewards.

struct IAPPackReward {
    bool customIcon = false;
    platform::Ref<platform::Sprite> iconReward;  // used when customIcon
    platform::Ref<BaseItem> rewardItem;
    std::int32_t rewardValue = 0;
};

struct IAPPackRequirement {
    bool iapProduct = true;  // priced as a store product
    std::string idIap;       // the store product identifier
    bool isStarterPack = false;
    platform::Ref<BaseItem> itemUse;  // the currency paid when not a store product
    std::int32_t priceAmount = 0;
};

struct IAPPack {
    bool custom = false;
    std::string namePack;
    std::string description;
    platform::Ref<platform::Sprite> icon;
    platform::Ref<platform::Sprite> iconCost;
    std::string textCost;
    IAPPackRequirement iapPackRequirement;
    std::vector<IAPPackReward> reward;
    // Hidden row; set at run time for owned one-time products.
    bool hidePack = false;
};

struct IAPGroupPack {
    std::string headerGroup;
    platform::Ref<platform::Sprite> groupIcon;
    std::string description;
    std::vector<IAPPack> packReward;
    bool inShopGroup = true;  // listed
};

struct IAPPackConfig {
    std::vector<IAPGroupPack> iapGroupPacks;
};

// A shared value holding one shop layout (the records stay where they are while it is set).
class IAPPackConfigVariable : public GameVariable<std::shared_ptr<IAPPackConfig>> {};

// An engine event carrying one shop layout.
class IAPPackConfigEvent : public GameEvent<std::shared_ptr<IAPPackConfig>> {};
