#pragma once

#include <vector>

#include "cards/ItemCardInfor.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

// A row of three album cells with their number labels.
class RowPref : public platform::Behaviour {
public:
    std::vector<platform::Ref<ItemCardInfor>> itemCard;   // three
    std::vector<platform::Ref<platform::Text>> listText;  // three

    void Clear();
};
