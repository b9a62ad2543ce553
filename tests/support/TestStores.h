#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/StoreOptions.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/storage/TypedSave.h"

// One preference value to seed a store with: an int, a float or a text.
struct PrefSeed {
    std::string key;
    std::variant<int, float, std::string> value;
};

// Writes the values into the store, as an earlier run would have left them.
inline void SeedPrefs(platform::PreferenceStore& store, std::initializer_list<PrefSeed> seeds) {
    for (const PrefSeed& s : seeds)
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>)
                    store.SetInt(s.key, v);
                else if constexpr (std::is_same_v<T, float>)
                    store.SetFloat(s.key, v);
                else
                    store.SetString(s.key, v);
            },
            s.value);
}

// Writes the values into the preference store of `dataDir` (made when missing), as an earlier
// run of the program left them.
inline void SeedDataDir(const std::filesystem::path& dataDir,
                        std::initializer_list<PrefSeed> seeds) {
    std::filesystem::create_directories(dataDir);
    platform::PreferenceStore store(platform::StoreOptions{.dataDir = dataDir});
    SeedPrefs(store, seeds);
}

// A returning player past the first visit and the first round; `more` adds values of its own.
inline void SeedReturningPlayer(const std::filesystem::path& dataDir,
                                std::initializer_list<PrefSeed> more = {}) {
    SeedDataDir(dataDir, {{"OnShowBottom", 1}, {"card_evolution", 2}});
    SeedDataDir(dataDir, more);
}

// Preference and save stores, in memory or in a data directory, the current ones while the
// object lives (the previous ones come back after it).
struct TestStores {
    TestStores() = default;
    explicit TestStores(std::initializer_list<PrefSeed> seeds) { SeedPrefs(prefs, seeds); }
    // The stores in `dataDir`, as a run of the program on the same device finds them.
    explicit TestStores(const std::filesystem::path& dataDir)
        : prefs(platform::StoreOptions{.dataDir = dataDir}),
          save(platform::StoreOptions{.dataDir = dataDir}) {
        platform::StoreTransaction::Recover(prefs, save);
    }
    TestStores(const TestStores&) = delete;
    TestStores& operator=(const TestStores&) = delete;

    void Seed(std::initializer_list<PrefSeed> seeds) { SeedPrefs(prefs, seeds); }

    platform::PreferenceStore prefs;
    platform::SaveStore save;
    platform::PlayerPrefs::Scope prefsScope{prefs};
    platform::TypedSave::Scope saveScope{save};
};
