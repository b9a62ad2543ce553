#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "platform/storage/SqliteKeyValueFile.h"
#include "platform/storage/StoreOptions.h"

namespace platform {

// A stored value; the index is its ValueKind.
using StoredValue = std::variant<bool, std::int32_t, float, std::string>;
enum class ValueKind { Bool, Int, Float, String };

struct KeyValueSchema {
    StoreFileSchema file;
    // Type names in the file by ValueKind; nullptr for kinds the store does not hold.
    std::array<const char*, 4> typeNames;
};

// The shared core of the typed stores: every value lives in an in-memory mirror that serves
// all reads, and every write goes through to the SQLite file at once (one committed
// transaction in WAL mode). Main thread only.
class KeyValueStore {
public:
    KeyValueStore(const StoreOptions& options, const KeyValueSchema& schema);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The value when the key holds a T; the caller's default otherwise. A key that holds
    // another type is kept aside at its first such read or write (see KeepAside), so nothing
    // writes over it.
    template <class T>
    const T* Find(std::string_view key) const {
        auto it = values_.find(key);
        if (it == values_.end()) return nullptr;
        if (const T* value = std::get_if<T>(&it->second)) return value;
        KeepAsideWrongType(key, it->second.index(), StoredValue(T{}).index());
        return nullptr;
    }

    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
    void Put(std::string_view key, StoredValue value);
    // Put for text, copied into the buffer of the text the key holds when it holds text.
    void PutText(std::string_view key, std::string_view text);
    void Erase(std::string_view key);
    void EraseAll();
    void Save();
    int SaveCount() const { return saveCount_; }

    // Moves what the key holds into the aside table of the file (under "<key>.unreadable-
    // <time>"), so that it reads as absent and no later write can replace it; logs one line
    // naming the key, the reason and where it is kept. False when the key holds nothing.
    bool KeepAside(std::string_view key, std::string_view reason);
    // Something stored under the key was kept aside, at this start or an earlier one, and is
    // still in the aside table.
    bool KeptAside(std::string_view key) const { return keptAside_.contains(key); }

    // Writes between Begin and the matching Commit reach the file as one transaction, durable
    // when the outermost Commit returns; reads see them at once. Nested pairs join the outer
    // one; a transaction that writes nothing writes nothing to the file. A failed commit is
    // logged, and the values stay in memory as with a failed write.
    void BeginTransaction();
    void CommitTransaction();
    bool InTransaction() const { return depth_ > 0; }
    int TransactionDepth() const { return depth_; }
    // The keys written or erased in the open transaction, and whether it erased everything.
    const std::vector<std::string>& TouchedKeys() const { return touched_; }
    bool ErasedAll() const { return erasedAll_; }
    // The stored value of a key, nullptr when absent.
    const StoredValue* Value(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    // Work to do once the open transaction has committed (see StoreTransaction).
    void Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }
    std::vector<std::function<void()>> TakeDeferred() { return std::exchange(deferred_, {}); }

    // False when the store is in memory only (by choice or because its file was unusable).
    bool Persistent() const { return file_ != nullptr; }
    // Where the file is, or would be; empty for a store opened in memory.
    const std::filesystem::path& FilePath() const { return path_; }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, StoredValue, KeyHash, std::equal_to<>>;

    void Load();
    bool Write(std::string_view key, const StoredValue& value);
    void Written(bool ok, std::string_view key);
    void Sync();
    void Touch(std::string_view key);
    void KeepAsideWrongType(std::string_view key, size_t stored, size_t wanted) const;
    bool MoveAside(std::string_view key, std::string_view reason) const;
    std::string AsideName(std::string_view key) const;

    KeyValueSchema schema_;
    std::function<std::string()> timestamp_;
    std::filesystem::path path_;
    std::unique_ptr<SqliteKeyValueFile> file_;
    // Mutable: a read that finds a value of another type keeps it aside.
    mutable Map values_;
    mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> keptAside_;
    int saveCount_ = 0;
    int depth_ = 0;
    std::vector<std::string> touched_;
    bool erasedAll_ = false;
    std::vector<std::function<void()>> deferred_;
    bool syncAfterCommit_ = false;
    bool failing_ = false;
};

}  // namespace platform
