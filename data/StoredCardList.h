#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/CardDataSO.h"

// A card list under a preference key, in its stored form {"items":[...]}, read from the
// store at every access. The last parsed copy is kept with the text it came from: a read
// parses again only when the stored text differs, and a write through Write replaces the
// copy, so long lists are not parsed over and over.
class StoredCardList {
public:
    explicit StoredCardList(const char* key) : key_(key) {}

    // Nothing when the key is absent. Text that does not read as a list is kept aside under a
    // name of its own, reported in one line (at every read) and read as nothing.
    std::optional<std::vector<CardDataSO>> Read() const;
    // Stores the list and saves the store.
    void Write(const std::vector<CardDataSO>& cards) const;

private:
    const char* key_;
    mutable bool parsed_ = false;
    mutable std::string text_;
    mutable std::vector<CardDataSO> cards_;
};
