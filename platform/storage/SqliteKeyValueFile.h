#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/StoreOptions.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// What a store file holds and how it is named in log lines.
struct StoreFileSchema {
    std::string_view label;      // "Preference store"
    std::string_view fileName;   // "prefs.sqlite3"
    std::string_view table;      // "prefs"
    std::string_view createSql;  // CREATE TABLE statement of the table
};

// One SQLite file with a table (key TEXT PRIMARY KEY, type TEXT, value). Every statement is
// prepared once with bound parameters; stored text is never part of SQL. A file that is not a
// database, fails its quick check or has a table of another shape is moved aside and a new one
// is started. A new file gets its table in one transaction with its first write, and nothing is
// synced until a checkpoint or the close. Closing syncs the log once when it holds writes that
// are not synced yet (the whole file when it was never synced), and leaves it to the next
// open. Not thread-safe.
class SqliteKeyValueFile {
public:
    // NULL or BLOB columns come back as monostate.
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
    struct Row {
        std::int64_t rowid = 0;
        std::string key;
        std::string type;
        Cell value;
        bool blob = false;  // the monostate value was a BLOB, not NULL
    };

    // The open file, or nullptr when it cannot be used; the reason has been logged.
    static std::unique_ptr<SqliteKeyValueFile> Open(const StoreOptions& options,
                                                    const StoreFileSchema& schema);
    ~SqliteKeyValueFile();
    SqliteKeyValueFile(const SqliteKeyValueFile&) = delete;
    SqliteKeyValueFile& operator=(const SqliteKeyValueFile&) = delete;

    std::vector<Row> ReadAll();
    // Outside a transaction each write is one committed transaction; false on failure (see
    // LastError).
    bool PutInteger(std::string_view key, const char* type, std::int64_t value);
    bool PutReal(std::string_view key, const char* type, double value);
    bool PutText(std::string_view key, const char* type, std::string_view value);
    bool PutNull(std::string_view key, const char* type);
    bool Erase(std::string_view key);
    bool EraseAll();
    // Moves rows (by rowid) into the table "<table>_aside", each under the name given with it,
    // in one transaction; the names are made unique there. False on failure.
    bool KeepAside(const std::vector<std::pair<std::int64_t, std::string>>& rows);
    // The same for the row of one key; true when the key has no row.
    bool KeepAside(std::string_view key, const std::string& name);
    // The names in the aside table.
    std::vector<std::string> AsideNames();
    std::string AsideTable() const { return table_ + "_aside"; }

    // Copies the write-ahead log into the database file and syncs both; nothing when every
    // commit is synced already.
    bool Checkpoint();

    // Groups the writes up to Commit into one transaction, committed as one durable write.
    bool Begin();
    // False when the commit failed; the writes since Begin are then not in the file.
    bool Commit();
    bool InTransaction() const { return inTransaction_; }

    const std::filesystem::path& Path() const { return path_; }
    std::string LastError() const;

private:
    SqliteKeyValueFile() = default;
    bool Finish(sqlite3_stmt* statement);
    // A single write: counted as a durable write unless inside a transaction.
    bool Step(sqlite3_stmt* statement, std::string_view key);
    // Opens the transaction that creates the table of a new file.
    bool StartCreation();
    // Commits the open transaction as one durable write named `detail`.
    bool CommitOpen(std::string_view detail);
    void RollBack();
    // After each commit: what is left to sync.
    void Committed();
    // Syncs the write-ahead log alone (and the folder, for a log made in this session).
    bool SyncLog();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    std::string label_;
    std::string table_;
    std::string createSql_;
    bool inTransaction_ = false;
    bool injectedFailure_ = false;
    bool syncEveryWrite_ = false;
    bool creating_ = false;       // the table of a new file is not committed yet
    bool neverSynced_ = false;    // the file was made in this session and is not synced yet
    bool unsynced_ = false;       // commits since the last sync
    bool logNameSynced_ = false;  // the log was there at the open, or the folder is synced since

    friend struct SqliteOpener;
};

}  // namespace platform
