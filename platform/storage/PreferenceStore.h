#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StoreOptions.h"

namespace platform {

// The engine's preference store: integers, reals and text under string keys, in
// "<dataDir>/prefs.sqlite3". Reads come from memory; every set is in the file when it returns
// and survives a crash or kill of the process. Save() also syncs the file to the disk (and is
// counted for tests). A key read as another type than it holds gives the caller's default.
// With an empty dataDir the store is in memory only. Main thread only.
class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    explicit PreferenceStore(const StoreOptions& options = {});

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const {
        const auto* v = core_.Find<std::int32_t>(key);
        return v ? *v : defaultValue;
    }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const {
        const auto* v = core_.Find<float>(key);
        return v ? *v : defaultValue;
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
        const auto* v = core_.Find<std::string>(key);
        return v ? *v : std::string(defaultValue);
    }
    // The text under the key without a copy, valid until the key is next written; null when
    // the key is absent or holds another type.
    const std::string* FindString(std::string_view key) const {
        return core_.Find<std::string>(key);
    }

    void SetInt(std::string_view key, std::int32_t value) { core_.Put(key, value); }
    void SetFloat(std::string_view key, float value) { core_.Put(key, value); }
    void SetString(std::string_view key, std::string_view value) { core_.PutText(key, value); }

    bool HasKey(std::string_view key) const { return core_.Has(key); }
    void DeleteKey(std::string_view key) { core_.Erase(key); }
    void DeleteAll() { core_.EraseAll(); }
    // See KeyValueStore: a value that cannot be read is moved into the aside table.
    bool KeepAside(std::string_view key, std::string_view reason) {
        return core_.KeepAside(key, reason);
    }
    bool KeptAside(std::string_view key) const { return core_.KeptAside(key); }
    void Save() { core_.Save(); }
    int SaveCount() const { return core_.SaveCount(); }

    // See KeyValueStore: the writes up to the matching commit are one durable write.
    void BeginTransaction() { core_.BeginTransaction(); }
    void CommitTransaction() { core_.CommitTransaction(); }
    bool InTransaction() const { return core_.InTransaction(); }

    bool Persistent() const { return core_.Persistent(); }
    const std::filesystem::path& FilePath() const { return core_.FilePath(); }

    // The shared store core, for StoreTransaction.
    KeyValueStore& Core() { return core_; }

private:
    KeyValueStore core_;
};

}  // namespace platform
