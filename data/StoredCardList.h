#pragma once

#include <string>
#include <vector>

#include "data/CardDataSO.h"

// A card list under a preference key, in its stored form {"items":[...]}, read from the
// store at every access. The last parsed copy is kept with the text it came from: a read
// compares the stored text in place and parses again only when it differs, and a write
// through Write replaces the copy, so long lists are neither copied nor parsed over and over.
class StoredCardList {
public:
    explicit StoredCardList(const char* key) : key_(key) {}

    // Null when the key is absent. Text that does not read exactly as a list is kept aside in
    // the store (reported in one line) and read as the cards of it that read, or null. The
    // list stays valid until the next read or write.
    const std::vector<CardDataSO>* Read() const;
    // Stores the list and saves the store.
    void Write(const std::vector<CardDataSO>& cards) const;

private:
    const char* key_;
    mutable bool parsed_ = false;
    mutable std::string text_;
    mutable std::vector<CardDataSO> cards_;
};
