/*
 * Switches an album cell between its two faces, creating each one once and reusing it afterwards.
 */
#include "cards/ItemCardInfor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace {

template <class T>
T* Reveal(platform::Ref<T>& part, const T& templ, platform::Transform& cell) {
    // A later call keeps the existing part, so the template matters only the first time. If no
    // part can be made the result is null, and the callers still hide the other face.
    if (!part) part = platform::Instantiate(templ, &cell);
    if (!part) return nullptr;
    part->gameObject().SetActive(true);
    part->transform().SetAsFirstSibling();
    return part.get();
}

}  // namespace

void ItemCardInfor::Clear() {
    if (itemCard) itemCard->gameObject().SetActive(false);
    if (emptyCard) emptyCard->gameObject().SetActive(false);
}

ItemCardInforUI* ItemCardInfor::GetItemCard(const ItemCardInforUI& itemCardPref) {
    ItemCardInforUI* tile = Reveal(itemCard, itemCardPref, transform());
    if (emptyCard) emptyCard->gameObject().SetActive(false);
    return tile;
}

EmptyCard* ItemCardInfor::GetEmptyCard(const EmptyCard& emptyCardPref) {
    EmptyCard* empty = Reveal(emptyCard, emptyCardPref, transform());
    if (itemCard) itemCard->gameObject().SetActive(false);
    return empty;
}
