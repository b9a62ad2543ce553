#pragma once

#include <functional>

namespace platform {

class PreferenceStore;
class SaveStore;

// The writes of one player action to the current preference and save stores (PlayerPrefs,
// TypedSave), made as one commit when the outermost transaction ends; nested ones join it.
// A stop before that commit leaves neither store changed, a stop after it both.
//
// A commit that writes both stores puts the save store's part into the preference store's
// transaction as well, then commits the save store: a stop between the two files is finished
// by Recover at the next start. Records that leave the device wait for the preference store's
// commit (AfterCommit), so they describe committed changes only. Main thread only.
class StoreTransaction {
public:
    StoreTransaction();
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    // A transaction is open on the current stores.
    static bool Open();
    // Runs `record` once the open transaction has committed, at once when none is open.
    static void AfterCommit(std::function<void()> record);

    // Where the preference store keeps the save store's part of the last commit over both, and
    // where the save store counts those commits.
    static constexpr const char* kSavePartKey = "commit_save_part";
    static constexpr const char* kSaveCommitKey = "commit_count";
    // Writes into `save` the part of a commit over both stores that a stop kept from it; call
    // once both stores are open, before anything reads them. True when there was one.
    static bool Recover(PreferenceStore& prefs, SaveStore& save);

private:
    void WriteSavePart();

    PreferenceStore* prefs_;
    SaveStore* save_;
};

}  // namespace platform
