// The stored card and deck lists on any stored text: a list that reads must write back and
// read again as the same list.

#include <cstdlib>

#include "FuzzInput.h"
#include "data/CardDataManager.h"
#include "data/StoredCardList.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::PreferenceStore store;  // in memory
    platform::PlayerPrefs::SetStore(&store);
    FuzzInput input(data, size);
    const char* key = input.Byte() % 2 ? CardDataManager::C_ListCardsUnlock
                                       : CardDataManager::C_ListCardBattleMode;
    store.DeleteAll();
    store.SetString(key, input.Rest());
    const StoredCardList list(key);
    const auto cards = list.Read();
    if (cards) {
        const std::vector<CardDataSO> copy(cards->begin(), cards->end());
        list.Write(copy);
        const StoredCardList again(key);
        const auto reread = again.Read();
        if (!reread || std::vector<CardDataSO>(reread->begin(), reread->end()) != copy)
            std::abort();
    }
    return 0;
}
