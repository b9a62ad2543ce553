/*
 * Groups writes to the two current stores and commits them when the outermost object is destroyed,
 * the preference store first. When both stores hold writes, WriteSavePart copies the save store's
 * changes as JSON into the preference commit, and Recover replays that copy if the save store's
 * own count shows it missed them. AfterCommit queues records on the preference store, or on the
 * save store without one, which is where the destructor collects them.
 */
#include "platform/storage/StoreTransaction.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/TypedSave.h"

namespace platform {

// The pointers are kept, so the destructor closes the stores opened here even if the current ones
// are swapped meanwhile; both must outlive this object.
StoreTransaction::StoreTransaction() : prefs_(PlayerPrefs::Store()), save_(TypedSave::Store()) {
    if (prefs_) prefs_->BeginTransaction();
    if (save_) save_->BeginTransaction();
}

StoreTransaction::~StoreTransaction() {
    KeyValueStore* first = prefs_ ? &prefs_->Core() : save_ ? &save_->Core() : nullptr;
    if (!first) return;
    if (first->TransactionDepth() > 1) {
        if (prefs_) prefs_->CommitTransaction();
        if (save_) save_->CommitTransaction();
        return;
    }
    std::vector<std::function<void()>> records = first->TakeDeferred();
    if (prefs_ && save_) WriteSavePart();
    // Once the first commit is durable the action is (a stop before the save store's commit is
    // finished by Recover), so its records follow it at once.
    first->CommitTransaction();
    for (auto& record : records) record();
    if (prefs_ && save_) save_->CommitTransaction();
}

// With writes in both stores, the save store's part goes into the preference store's commit
// under the number the save store's commit will carry.
void StoreTransaction::WriteSavePart() {
    KeyValueStore& save = save_->Core();
    if (save.TouchedKeys().empty() && !save.ErasedAll()) return;
    KeyValueStore& prefs = prefs_->Core();
    // Writes in the save store alone need no copy, since its own single commit covers them.
    if (prefs.TouchedKeys().empty()) return;
    // With a count of 4 in the save store, the part gets number 5. After a stop before the save
    // commit, Recover finds 5 against 4 and applies the part; otherwise it finds 5 against 5 and
    // skips it.
    const int number = save_->GetInt(kSaveCommitKey, 0) + 1;
    nlohmann::json set = nlohmann::json::array(), erase = nlohmann::json::array();
    for (const std::string& key : save.TouchedKeys()) {
        const StoredValue* value = save.Value(key);
        if (!value)
            erase.push_back(key);
        else
            std::visit([&](const auto& v) { set.push_back({key, v}); }, *value);
    }
    nlohmann::json part = {
        {"commit", number}, {"all", save.ErasedAll()}, {"set", set}, {"erase", erase}};
    prefs_->SetString(kSavePartKey, part.dump());
    save_->SetInt(kSaveCommitKey, number);
}

bool StoreTransaction::Open() {
    if (PreferenceStore* prefs = PlayerPrefs::Store()) return prefs->InTransaction();
    if (SaveStore* save = TypedSave::Store()) return save->InTransaction();
    return false;
}

void StoreTransaction::AfterCommit(std::function<void()> record) {
    PreferenceStore* prefs = PlayerPrefs::Store();
    SaveStore* save = TypedSave::Store();
    KeyValueStore* first = prefs ? &prefs->Core() : save ? &save->Core() : nullptr;
    if (first && first->InTransaction())
        first->Defer(std::move(record));
    else
        record();
}

bool StoreTransaction::Recover(PreferenceStore& prefs, SaveStore& save) {
    if (!prefs.HasKey(kSavePartKey)) return false;
    // With exceptions off, a failed parse gives a discarded value, which is not an object and so
    // ends in the warning.
    const auto part = nlohmann::json::parse(prefs.GetString(kSavePartKey), nullptr, false);
    if (!part.is_object() || !part.contains("commit") || !part["commit"].is_number_integer() ||
        !part.value("set", nlohmann::json()).is_array() ||
        !part.value("erase", nlohmann::json()).is_array()) {
        Debug::LogWarning(
            "StoreTransaction: the save store's part of the last commit cannot be "
            "read; it is not applied");
        return false;
    }
    const int commit = part["commit"].get<int>();
    if (commit <= save.GetInt(kSaveCommitKey, 0)) return false;
    save.BeginTransaction();
    // The wipe has to come before the sets and the count, which it would erase.
    if (part.value("all", false)) save.DeleteAll();
    for (const auto& entry : part["set"]) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) continue;
        const std::string key = entry[0].get<std::string>();
        const auto& v = entry[1];
        // JSON keeps booleans apart from integers, so true returns as a bool and 1 as an int.
        if (v.is_boolean())
            save.SetBool(key, v.get<bool>());
        else if (v.is_number_integer())
            save.SetInt(key, v.get<std::int32_t>());
        else if (v.is_string())
            save.SetString(key, v.get<std::string>());
    }
    for (const auto& key : part["erase"])
        if (key.is_string()) save.DeleteKey(key.get<std::string>());
    // Written in the same transaction as the changes, so a repeated Recover finds equal numbers
    // and returns false.
    save.SetInt(kSaveCommitKey, commit);
    save.CommitTransaction();
    Debug::Log("StoreTransaction: the save store's part of commit " + std::to_string(commit) +
               " was kept from it by a stop and is written now");
    return true;
}

}  // namespace platform
