/*
 * Serves typed values from an in-memory map and passes changes on to a SQLite file when one is
 * open. Construction loads the rows into the map and moves those that do not decode to the file's
 * aside table. A write changes the map, calls Touch, which opens the file's transaction on the
 * first write between Begin and Commit, and then writes to the file, with Written tracking
 * failures. A value found under another type than the one asked for or written goes through
 * MoveAside. Save syncs at once, or after the outermost commit when a transaction is open.
 */
#include "platform/storage/KeyValueStore.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

// The names follow the order of ValueKind, which is also the index order of StoredValue.
const char* KindName(size_t kind) {
    static constexpr const char* names[] = {"a boolean", "an integer", "a real", "text"};
    return kind < 4 ? names[kind] : "a value";
}

// The value of a row as the kind its type names; nullopt when the cell does not fit.
std::optional<StoredValue> Decode(ValueKind kind, const SqliteKeyValueFile::Row& row) {
    const SqliteKeyValueFile::Cell& cell = row.value;
    const auto* i = std::get_if<std::int64_t>(&cell);
    switch (kind) {
        case ValueKind::Bool:
            // Only 0 and 1 count as booleans; a stored 2 makes the row unreadable instead of true.
            if (i && (*i == 0 || *i == 1)) return StoredValue(*i == 1);
            break;
        case ValueKind::Int:
            // 2147483648 is one past the range and is refused, not wrapped to a negative number.
            if (i && std::in_range<std::int32_t>(*i))
                return StoredValue(static_cast<std::int32_t>(*i));
            break;
        case ValueKind::Float:
            // A whole number may arrive as an integer cell, so 3 is read as 3.0f.
            if (i) return StoredValue(static_cast<float>(*i));
            if (const auto* d = std::get_if<double>(&cell)) {
                // A finite 1e300 has no float value and is refused; an infinity passes and stays
                // infinite.
                if (std::isfinite(*d) && std::fabs(*d) > FLT_MAX) break;
                return StoredValue(static_cast<float>(*d));
            }
            // SQLite keeps a NaN as NULL.
            if (std::holds_alternative<std::monostate>(cell) && !row.blob)
                return StoredValue(std::numeric_limits<float>::quiet_NaN());
            break;
        case ValueKind::String:
            if (const auto* s = std::get_if<std::string>(&cell)) return StoredValue(*s);
            break;
    }
    return std::nullopt;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

constexpr std::string_view kAsideSuffix = ".unreadable";

// The key a name in the aside table was kept from: the text before its last ".unreadable".
std::string_view KeptFrom(std::string_view name) {
    // Searches from the end, so a key that itself contains the suffix survives:
    // "a.unreadable.unreadable" gives "a.unreadable". A name without the suffix is returned whole.
    const size_t at = name.rfind(kAsideSuffix);
    return at == std::string_view::npos ? name : name.substr(0, at);
}

}  // namespace

KeyValueStore::KeyValueStore(const StoreOptions& options, const KeyValueSchema& schema)
    : schema_(schema), timestamp_(options.timestamp) {
    // With no folder, both path_ and file_ stay empty and the store works in memory only.
    if (options.dataDir.empty()) return;
    path_ = options.dataDir / schema.file.fileName;
    file_ = SqliteKeyValueFile::Open(options, schema.file);
    // path_ is already set here, so FilePath still names the file that could not be opened.
    if (!file_) return;
    // Brings back the keys kept aside at earlier starts; Load adds those it finds now. Several
    // aside names of one key collapse into one entry.
    for (const std::string& name : file_->AsideNames()) keptAside_.emplace(KeptFrom(name));
    Load();
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Load() {
    std::vector<std::pair<std::int64_t, std::string>> aside;
    std::vector<std::string> bad;
    for (auto& row : file_->ReadAll()) {
        std::optional<StoredValue> value;
        // Finds the kind by its type name, skipping null names before the comparison. A type name
        // the schema does not list leaves the value empty, so the row counts as unreadable.
        for (size_t k = 0; k < schema_.typeNames.size(); ++k)
            if (schema_.typeNames[k] && row.type == schema_.typeNames[k])
                value = Decode(static_cast<ValueKind>(k), row);
        if (value) {
            // The key is moved out only on this path; the lines after the continue still need it.
            values_.insert_or_assign(std::move(row.key), std::move(*value));
            continue;
        }
        bad.push_back(Quoted(row.key) + " (" + row.type + ")");
        // Only collected here, and moved in one call after all rows have been gone through.
        aside.emplace_back(row.rowid, AsideName(row.key));
        keptAside_.emplace(row.key);
    }
    if (bad.empty()) return;
    // Kept aside at once, so no later write of the key can replace what was there.
    const bool kept = file_->KeepAside(aside);
    std::string list;
    for (size_t i = 0; i < bad.size() && i < 5; ++i) list += (i ? ", " : "") + bad[i];
    if (bad.size() > 5) list += ", ...";
    Debug::LogError(std::string(schema_.file.label) + " file '" + path_.string() +
                    "': " + std::to_string(bad.size()) +
                    " stored value(s) cannot be read and are treated as absent: " + list +
                    (kept ? "; they are kept in its table " + file_->AsideTable()
                          : "; keeping them aside failed (" + file_->LastError() + ")"));
}

// Needs an open file, which callers check first. The variant's index picks both the type name and
// the case, so StoredValue, ValueKind and typeNames must keep the same order.
bool KeyValueStore::Write(std::string_view key, const StoredValue& value) {
    const char* type = schema_.typeNames[value.index()];
    switch (static_cast<ValueKind>(value.index())) {
        case ValueKind::Bool:
            return file_->PutInteger(key, type, std::get<bool>(value) ? 1 : 0);
        case ValueKind::Int:
            return file_->PutInteger(key, type, std::get<std::int32_t>(value));
        case ValueKind::Float: {
            float f = std::get<float>(value);
            // NaN is stored as NULL, which Decode turns back into NaN.
            return std::isnan(f) ? file_->PutNull(key, type) : file_->PutReal(key, type, f);
        }
        case ValueKind::String:
            return file_->PutText(key, type, std::get<std::string>(value));
    }
    return false;
}

// One line when writes start failing; the values stay in the mirror for this session.
void KeyValueStore::Written(bool ok, std::string_view key) {
    // A success clears the flag, and a repeated failure stays silent. The sequence fail, fail,
    // success, fail therefore logs two lines.
    if (ok || failing_) {
        failing_ = !ok;
        return;
    }
    failing_ = true;
    Debug::LogError(std::string(schema_.file.label) + ": writing " + Quoted(key) + " to '" +
                    path_.string() + "' failed (" + file_->LastError() +
                    "); changes are kept in memory for this session only until a write succeeds");
}

void KeyValueStore::Put(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    // A value of another type is kept, not written over.
    if (it != values_.end() && it->second.index() != value.index()) {
        MoveAside(key, std::string("it holds ") + KindName(it->second.index()) +
                           " and is written as " + KindName(value.index()));
        // MoveAside erased the entry, so the old iterator is no longer valid; end() leads to a
        // fresh insert below.
        it = values_.end();
    }
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    // Must precede the file write, so that the first write of a transaction already falls inside
    // it.
    Touch(key);
    // Writes from the map, since value has been moved from.
    if (file_) Written(Write(key, it->second), key);
}

void KeyValueStore::PutText(std::string_view key, std::string_view text) {
    auto it = values_.find(key);
    auto* stored = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    // Put handles both an absent key and one that holds another type.
    if (!stored) return Put(key, std::string(text));
    stored->assign(text);
    Touch(key);
    if (file_) Written(Write(key, it->second), key);
}

void KeyValueStore::Erase(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    // The key is noted even when the map did not hold it, because the file is still asked to erase
    // it.
    Touch(key);
    // Also clears a row that could not be read.
    if (file_) Written(file_->Erase(key), key);
}

void KeyValueStore::EraseAll() {
    values_.clear();
    if (depth_ > 0) {
        // Touch opens the file's transaction if this is the first write. The key list is then
        // emptied, as the erase covers those keys, and erasedAll_ keeps a later Touch from
        // beginning again.
        Touch({});
        touched_.clear();
        erasedAll_ = true;
    }
    if (file_) Written(file_->EraseAll(), "*");
}

void KeyValueStore::Save() {
    ++saveCount_;
    // Inside a transaction the sync follows its commit.
    if (depth_ > 0) {
        // Several saves in one transaction end in a single sync.
        syncAfterCommit_ = true;
        return;
    }
    Sync();
}

void KeyValueStore::Sync() {
    if (file_ && !file_->Checkpoint())
        Debug::LogError(std::string(schema_.file.label) + ": syncing '" + path_.string() +
                        "' failed (" + file_->LastError() + ")");
}

// Only counts the nesting; the file is not involved until something is written.
void KeyValueStore::BeginTransaction() {
    ++depth_;
}

// Inside a transaction: notes the key, and starts the file's transaction at the first write.
void KeyValueStore::Touch(std::string_view key) {
    if (depth_ == 0) return;
    // No touched key and no full erase means this is the first write. After a failed Begin the key
    // is still noted, so later writes do not try again.
    if (touched_.empty() && !erasedAll_ && file_ && !file_->Begin())
        Debug::LogError(std::string(schema_.file.label) + ": cannot start a transaction on '" +
                        path_.string() + "' (" + file_->LastError() +
                        "); its writes are made one by one");
    // Keeps each key once, in order of first write: a, b, a gives a, b.
    if (std::find(touched_.begin(), touched_.end(), key) == touched_.end())
        touched_.emplace_back(key);
}

void KeyValueStore::CommitTransaction() {
    // A commit without a begin is ignored, and an inner one only lowers the depth from, say, 2 to
    // 1.
    if (depth_ == 0 || --depth_ > 0) return;
    // TouchedKeys and ErasedAll must be read before the outermost commit, which resets them here.
    // Deferred work is not run here; it waits for TakeDeferred.
    touched_.clear();
    erasedAll_ = false;
    // The file has no open transaction when nothing was written or its Begin failed.
    if (file_ && file_->InTransaction()) Written(file_->Commit(), "(transaction)");
    if (std::exchange(syncAfterCommit_, false)) Sync();
}

// "gold" becomes "gold.unreadable-" plus the time, or just "gold.unreadable" without a timestamp
// function. KeptFrom reverses this, so the two must change together.
std::string KeyValueStore::AsideName(std::string_view key) const {
    std::string name = std::string(key) + std::string(kAsideSuffix);
    if (timestamp_) name += "-" + timestamp_();
    return name;
}

bool KeyValueStore::KeepAside(std::string_view key, std::string_view reason) {
    return MoveAside(key, reason);
}

// Const because Find calls it during a read; the map and the set of kept keys are mutable for
// this.
void KeyValueStore::KeepAsideWrongType(std::string_view key, size_t stored, size_t wanted) const {
    MoveAside(key,
              std::string("it holds ") + KindName(stored) + " and is read as " + KindName(wanted));
}

bool KeyValueStore::MoveAside(std::string_view key, std::string_view reason) const {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    // Ends any pointer or iterator to this entry. The key is used again below, so it must not be a
    // view of the entry's own key or text.
    values_.erase(it);
    keptAside_.emplace(key);
    std::string line = std::string(schema_.file.label) + ": the value of " + Quoted(key) +
                       " cannot be read (" + std::string(reason) + "); it reads as the default";
    // Without a file the value is simply dropped, and the log line is all that remains of it.
    if (file_) {
        const std::string name = AsideName(key);
        line += file_->KeepAside(key, name)
                    ? " and is kept in the table " + file_->AsideTable() + " of '" +
                          path_.string() + "'"
                    : ", but keeping it aside failed (" + file_->LastError() + ")";
    }
    Debug::LogError(line);
    // True means the key held something, even when the file could not keep it.
    return true;
}

}  // namespace platform
