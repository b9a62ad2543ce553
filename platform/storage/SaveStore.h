#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StoreOptions.h"

namespace platform {

// The typed save store: booleans, integers and text under string keys, in
// "<dataDir>/save.sqlite3", with the same rules as PreferenceStore (reads from memory, every
// write durable when it returns, another type reads as the default). Main thread only.
class SaveStore {
public:
    static constexpr const char* kFileName = "save.sqlite3";

    explicit SaveStore(const StoreOptions& options = {});

    bool GetBool(std::string_view key, bool defaultValue = false) const {
        const auto* v = core_.Find<bool>(key);
        return v ? *v : defaultValue;
    }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const {
        const auto* v = core_.Find<std::int32_t>(key);
        return v ? *v : defaultValue;
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
        const auto* v = core_.Find<std::string>(key);
        return v ? *v : std::string(defaultValue);
    }

    void SetBool(std::string_view key, bool value) { core_.Put(key, value); }
    void SetInt(std::string_view key, std::int32_t value) { core_.Put(key, value); }
    void SetString(std::string_view key, std::string_view value) { core_.PutText(key, value); }

    // Typed access for T = bool, std::int32_t (int) or std::string.
    template <class T>
    T Get(std::string_view key, const T& defaultValue = T{}) const {
        static_assert(kStorable<T>, "the save store holds bool, int and std::string");
        const auto* v = core_.Find<T>(key);
        return v ? *v : defaultValue;
    }
    template <class T>
    void Set(std::string_view key, const T& value) {
        static_assert(kStorable<T>, "the save store holds bool, int and std::string");
        if constexpr (std::is_same_v<T, std::string>)
            core_.PutText(key, value);
        else
            core_.Put(key, value);
    }
    void Set(std::string_view key, const char* value) { SetString(key, value); }
    void Set(std::string_view key, std::string_view value) { SetString(key, value); }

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

    template <class T>
    static constexpr bool kStorable = std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                                      std::is_same_v<T, std::string>;

private:
    KeyValueStore core_;
};

}  // namespace platform
