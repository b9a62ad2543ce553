#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/PreferenceStore.h"
#include "platform/storage/StoreTransaction.h"

namespace platform {

// The static preference facade the game calls. It routes to the current store, set by the
// program at start or by a test (PlayerPrefs::Scope). With no store, reads give the default and
// the first write logs an error. Main thread only.
class PlayerPrefs {
public:
    // Returns the store that was current.
    static PreferenceStore* SetStore(PreferenceStore* store);
    static PreferenceStore* Store();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // See PreferenceStore::FindString.
    static const std::string* FindString(std::string_view key);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // A value the caller cannot read is kept aside in the store and reads as absent (see
    // KeyValueStore::KeepAside); KeptAside tells whether anything of the key is kept there.
    static bool KeepAside(std::string_view key, std::string_view reason);
    static bool KeptAside(std::string_view key);

    // Makes every write of the current stores during its lifetime one commit (see
    // StoreTransaction).
    using Transaction = StoreTransaction;

    // Makes a store current for its lifetime, then restores the one before.
    class Scope {
    public:
        explicit Scope(PreferenceStore& store) : previous_(SetStore(&store)) {}
        ~Scope() { SetStore(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PreferenceStore* previous_;
    };
};

}  // namespace platform
