#pragma once

#include "data/ECardRarity.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

// The blocker over a store row that is not open yet: a tap on it explains with a toast.
class PackCardUI : public platform::Behaviour {
public:
    static constexpr const char* kClosedRowMessage =
        "You need to open all the packs above before opening this pack.!";

    platform::Ref<platform::GameObject> _blockImageTutorial;  // with a button; may be absent
    ECardRarity _rarityPack = ECardRarity::Common;

    void OnEnable() override;

private:
    bool RowClosed() const;
    void OnClickBlock();
};
