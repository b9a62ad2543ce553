/*
 * Fills store packs and gives each constructed record a fresh identity, which SetData leaves
 * alone.
 */
#include "data/ItemPackShopData.h"

#include <atomic>

namespace {

std::uint64_t NewIdentity() {
    static std::atomic<std::uint64_t> next{1};
    // Relaxed ordering is enough: the numbers only have to differ.
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

ItemPackShopData::ItemPackShopData() : identity_(NewIdentity()) {}

void ItemPackShopData::SetData(bool isSpecial_, int ID_, ECardRarity rarityCard_, int numberStar_,
                               int price_) {
    isSpecial = isSpecial_;
    ID = ID_;
    rarityCard = rarityCard_;
    numberStar = numberStar_;
    price = price_;
}
