/*
 * Keeps one table of typed key-value rows in an SQLite file with a write-ahead log. Open sets the
 * file up, and on damage moves it aside and tries once more; null tells the caller to go on
 * without a file. Writes bind a prepared statement and pass through Step, which joins an open
 * transaction, commits a new table along with its first row, or lets the statement commit alone.
 * The flags creating_, neverSynced_ and unsynced_ record what is not yet committed or synced;
 * Checkpoint and SyncLog clear the last two, and the destructor makes a final attempt.
 */
#include "platform/storage/SqliteKeyValueFile.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/DurableWrites.h"
#include "platform/storage/FileWrite.h"

namespace platform {
namespace {

// Decides what Open does next: Damaged moves the file aside and starts a new one, while Unusable
// leaves it in place and gives up.
enum class Failure { None, Damaged, Unusable };

struct Attempt {
    Failure failure = Failure::None;
    std::string reason;
};

bool IsDamage(int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Must run before the next call on db, which would replace the message. Without a handle the text
// comes from the code alone.
Attempt Failed(sqlite3* db, int rc, std::string_view what) {
    std::string reason(what);
    reason += ": ";
    reason += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return {IsDamage(rc) ? Failure::Damaged : Failure::Unusable, reason};
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Keeps a clock text usable as part of a file name.
std::string FileNameSafe(std::string text) {
    // At most 64 bytes are kept, so the suffix cannot push the whole name past the usual file name
    // limit. A stamp such as "1/2" becomes "1-2".
    if (text.size() > 64) text.resize(64);
    for (char& c : text)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '-';
    return text;
}

// Does not follow links, so a dangling link counts as existing. A status error other than "not
// found" counts as existing too, which keeps MoveAside from choosing a name it could not look up.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

// Renames the file and its log files to "<name>.damaged-<stamp>"; the new name, or empty when
// the file could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path, const StoreOptions& options) {
    std::string stamp = options.timestamp ? FileNameSafe(options.timestamp()) : std::string();
    std::string prefix = path.string() + ".damaged-";
    std::filesystem::path target;
    // Tries names until one is free: with stamp "A" these are "A", "A-2", "A-3"; without a stamp
    // "1", "2", "3". When all 9999 are taken the target stays empty.
    for (int n = 1; n < 10000; ++n) {
        std::string name = prefix;
        if (stamp.empty())
            name += std::to_string(n);
        else
            name += n == 1 ? stamp : stamp + "-" + std::to_string(n);
        // The log name must be free as well, since rename would silently replace a log that
        // belongs to an earlier copy.
        if (!Exists(name) && !Exists(name + "-wal")) {
            target = name;
            break;
        }
    }
    if (target.empty()) return {};
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) return {};
    // A log left beside the old file would be replayed into the new one.
    for (std::string_view suffix : {"-wal", "-shm"}) {
        if (!Exists(WithSuffix(path, suffix))) continue;
        std::filesystem::rename(WithSuffix(path, suffix), WithSuffix(target, suffix), ec);
        // A log that can be neither moved nor deleted fails the move. A leftover "-shm" does not,
        // because it is only an index that SQLite can rebuild from the log.
        if (ec) std::filesystem::remove(WithSuffix(path, suffix), ec);
        if (ec && suffix == "-wal") return {};
    }
    return target;
}

// Damaged files moved aside at an earlier start, still beside the store: reported at every
// start until they are dealt with (restored or removed).
void RemindOfDamagedCopies(const std::filesystem::path& path, const std::string& label) {
    const std::string prefix = path.filename().string() + ".damaged-";
    std::vector<std::string> copies;
    std::error_code ec;
    // A folder that cannot be listed ends the loop through ec instead of an exception, and the
    // reminder covers what was found until then.
    for (std::filesystem::directory_iterator it(path.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // A log file belongs to the copy of the same name and is not listed as a copy of its own.
        if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
        copies.push_back(it->path().string());
    }
    if (copies.empty()) return;
    // Directory order is unspecified; sorting gives the same message at each start.
    std::sort(copies.begin(), copies.end());
    std::string list;
    for (const auto& c : copies) list += (list.empty() ? "" : ", ") + Quoted(c);
    Debug::LogError(
        label + " file " + Quoted(path) +
        " was started new because the earlier one was damaged; the damaged data is in " + list +
        " until it is restored or removed");
}

// False for a file with content that does not start like an SQLite database.
bool HasDatabaseHeader(const std::filesystem::path& path) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file passes, so that the later open creates it or reports the real
    // error. An empty file passes too, because SQLite takes it as a new database.
    if (!in) return true;
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0) return true;
    // The header is 16 bytes, 15 characters and the zero. A file with 1 to 15 bytes fails on the
    // count alone.
    return in.gcount() == sizeof header && std::memcmp(header, kMagic, sizeof header) == 0;
}

// Page caches start empty instead of with a block of 20 pages: the store files are a few
// pages, and each write's type check builds a short-lived index whose cache would take and
// give back that block every time. Only possible before SQLite's first use; later it is
// refused and nothing changes.
void StartPageCachesEmpty() {
    // The static makes this run once in the process, however many stores are opened.
    [[maybe_unused]] static const int configured =
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
}

}  // namespace

// The steps of opening a file. They return an Attempt instead of logging, because only Open knows
// whether a failure is final or leads to a second try.
struct SqliteOpener {
    static Attempt Prepare(SqliteKeyValueFile& f, const std::string& sql, sqlite3_stmt** out) {
        // The length includes the terminating zero, which spares SQLite a copy of the text. The
        // persistent flag fits statements that live as long as the open file.
        int rc = sqlite3_prepare_v3(f.db_, sql.c_str(), static_cast<int>(sql.size()) + 1,
                                    SQLITE_PREPARE_PERSISTENT, out, nullptr);
        if (rc == SQLITE_OK) return {};
        Attempt a = Failed(f.db_, rc, "preparing a statement");
        // The file is a database but our table has another shape.
        if ((rc & 0xff) == SQLITE_ERROR) a.failure = Failure::Damaged;
        return a;
    }

    static Attempt Exec(SqliteKeyValueFile& f, const char* sql, std::string_view what) {
        int rc = sqlite3_exec(f.db_, sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? Attempt{} : Failed(f.db_, rc, what);
    }

    // Runs a pragma that answers with one text row.
    static Attempt Query(SqliteKeyValueFile& f, const char* sql, std::string& answer) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(f.db_, sql, -1, &st, nullptr);
        if (rc != SQLITE_OK) return Failed(f.db_, rc, sql);
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            answer = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        }
        // Built before the finalize, while the connection still holds the message of the failed
        // step.
        Attempt a = rc == SQLITE_OK || rc == SQLITE_DONE ? Attempt{} : Failed(f.db_, rc, sql);
        sqlite3_finalize(st);
        return a;
    }

    // The quick check of the file. A row that breaks the table's type rules is not damage of
    // the file: the store reads it as unreadable and keeps it aside.
    static Attempt Check(SqliteKeyValueFile& f, std::string_view table, std::string& answer) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(f.db_, "PRAGMA quick_check", -1, &st, nullptr);
        if (rc != SQLITE_OK) return Failed(f.db_, rc, "PRAGMA quick_check");
        // These texts must match the lines SQLite writes. The first is compared whole; the second
        // is a prefix, since the column name follows the dot, as in "NULL value in prefs.type".
        const std::string check = "CHECK constraint failed in " + std::string(table);
        const std::string null = "NULL value in " + std::string(table) + ".";
        std::string damage;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            std::string line = text ? reinterpret_cast<const char*>(text) : "";
            if (line == "ok" || line == check || line.rfind(null, 0) == 0) continue;
            // Only the first line of real damage is kept for the log, but the loop runs on so that
            // an error in a later step is still seen.
            if (damage.empty()) damage = line;
        }
        Attempt a = rc == SQLITE_DONE ? Attempt{} : Failed(f.db_, rc, "PRAGMA quick_check");
        sqlite3_finalize(st);
        if (a.failure != Failure::None) return a;
        if (!damage.empty()) return {Failure::Damaged, "integrity check failed: " + damage};
        answer = "ok";
        return {};
    }

    // Whether the file has no table of the store yet (a new file, or one whose first write
    // never committed).
    static Attempt TableMissing(SqliteKeyValueFile& f, std::string_view table, bool& missing) {
        sqlite3_stmt* st = nullptr;
        const char* sql = "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1";
        int rc = sqlite3_prepare_v2(f.db_, sql, -1, &st, nullptr);
        if (rc != SQLITE_OK) return Failed(f.db_, rc, "reading the schema");
        sqlite3_bind_text64(st, 1, table.data(), table.size(), SQLITE_STATIC, SQLITE_UTF8);
        rc = sqlite3_step(st);
        // No row means no such table. After an error the value is false, and the returned Attempt
        // tells the caller not to use it.
        missing = rc == SQLITE_DONE;
        Attempt a = rc == SQLITE_ROW || rc == SQLITE_DONE ? Attempt{}
                                                          : Failed(f.db_, rc, "reading the schema");
        sqlite3_finalize(st);
        return a;
    }

    static Attempt Setup(SqliteKeyValueFile& f, const StoreOptions& options,
                         const StoreFileSchema& schema) {
        // Never through a link, and never a directory or a device.
        struct stat st {};
        // lstat looks at the link itself, not at its target. A path that does not exist passes and
        // is created below. The result is Unusable rather than Damaged, so a link or folder is
        // never renamed by MoveAside.
        if (::lstat(f.path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return {Failure::Unusable, S_ISLNK(st.st_mode)
                                           ? "it is a link, and links are not followed"
                                           : "it is not a regular file"};
        // Checked before SQLite opens the file, which would delete a log file beside it.
        if (!HasDatabaseHeader(f.path_)) return {Failure::Damaged, "file is not a database"};
        // A log left by an earlier run counts as unsynced: that run may have been killed.
        std::error_code ec;
        // A missing log is reported through ec, so the size counts only when ec is clear. An empty
        // log holds nothing to sync.
        const auto logSize = std::filesystem::file_size(WithSuffix(f.path_, "-wal"), ec);
        f.logNameSynced_ = !ec;
        f.unsynced_ = !ec && logSize > 0;
        // SQLite gives its log files the mode of the database file.
        if (int fd = ::open(f.path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            fd >= 0) {
            ::fchmod(fd, 0600);
            ::close(fd);
        }
        // SQLite usually hands back a handle even when opening fails; it stays in db_, where
        // Failed reads the message and the destructor closes it. NOMUTEX means that the connection
        // must not be used by two threads at once.
        int rc = sqlite3_open_v2(
            f.path_.c_str(), &f.db_,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
            nullptr);
        if (rc != SQLITE_OK) return Failed(f.db_, rc, "opening");
        // From here on codes carry detail above the low byte, hence the masking in IsDamage and
        // Prepare.
        sqlite3_extended_result_codes(f.db_, 1);
        // Waits up to 2 seconds for a lock held by another connection before a call fails as busy.
        sqlite3_busy_timeout(f.db_, 2000);

        std::string answer;
        // The check comes before the journal mode and the table are touched, so a damaged file is
        // found before setup changes it.
        if (Attempt a = Check(f, schema.table, answer); a.failure != Failure::None) return a;
        bool fresh = false;
        if (Attempt a = TableMissing(f, schema.table, fresh); a.failure != Failure::None) return a;
        // A new file holds nothing to lose yet: it is made without syncs, and its first sync
        // (a save, or closing) covers the file and its log together.
        const char* sync = fresh                    ? "PRAGMA synchronous=OFF"
                           : options.syncEveryWrite ? "PRAGMA synchronous=FULL"
                                                    : "PRAGMA synchronous=NORMAL";
        if (Attempt a = Exec(f, sync, "setting synchronous"); a.failure != Failure::None) return a;
        if (Attempt a = Query(f, "PRAGMA journal_mode=WAL", answer); a.failure != Failure::None)
            return a;
        // SQLite answers with the mode now in effect, so a refused switch shows in the text and
        // not as an error code.
        if (answer != "wal") return {Failure::Unusable, "write-ahead log not available"};
        // Closing syncs the log alone; the next start reads it back.
        sqlite3_db_config(f.db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        f.syncEveryWrite_ = options.syncEveryWrite;
        // Kept because StartCreation needs it now and again after each rollback of a table not yet
        // committed.
        f.createSql_ = schema.createSql;
        if (fresh) {
            // The table is committed with the store's first write, in one transaction.
            if (!f.StartCreation())
                return Failed(f.db_, sqlite3_errcode(f.db_), "creating the table");
        }

        // Preparing comes last because it needs the table, which for a new file exists only inside
        // this connection's open transaction. When RollBack creates the table anew, SQLite
        // compiles these statements again by itself.
        std::string table(schema.table);
        if (Attempt a = Prepare(f, "SELECT rowid, key, type, value FROM " + table, &f.select_);
            a.failure != Failure::None)
            return a;
        // Writing an existing key updates its row in place, type included, so a key can go from
        // "int" to "string" and keeps its rowid.
        if (Attempt a = Prepare(f,
                                "INSERT INTO " + table +
                                    "(key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT(key) DO "
                                    "UPDATE SET type = excluded.type, value = excluded.value",
                                &f.put_);
            a.failure != Failure::None)
            return a;
        if (Attempt a = Prepare(f, "DELETE FROM " + table + " WHERE key = ?1", &f.erase_);
            a.failure != Failure::None)
            return a;
        return Prepare(f, "DELETE FROM " + table, &f.eraseAll_);
    }

    static std::unique_ptr<SqliteKeyValueFile> TryOpen(const std::filesystem::path& path,
                                                       const StoreOptions& options,
                                                       const StoreFileSchema& schema,
                                                       Attempt& attempt) {
        std::unique_ptr<SqliteKeyValueFile> f(new SqliteKeyValueFile());
        f->path_ = path;
        f->label_ = schema.label;
        f->table_ = schema.table;
        attempt = Setup(*f, options, schema);
        // Returning null destroys f, whose destructor ends the transaction and closes the
        // connection. The file is therefore released before Open renames it.
        if (attempt.failure != Failure::None) return nullptr;
        return f;
    }
};

std::unique_ptr<SqliteKeyValueFile> SqliteKeyValueFile::Open(const StoreOptions& options,
                                                             const StoreFileSchema& schema) {
    // Has to come before the first SQLite call of the process to have an effect.
    StartPageCachesEmpty();
    const std::filesystem::path path = options.dataDir / schema.fileName;
    const std::string label(schema.label);
    const std::string memoryOnly = "; values are kept in memory for this session only";

    std::string folderError;
    if (!MakeFolder(options.dataDir, &folderError)) {
        Debug::LogError(label + ": cannot create the data directory " + Quoted(options.dataDir) +
                        " (" + folderError + ")" + memoryOnly);
        return nullptr;
    }

    // The first try covers both an existing file and a new one. Earlier damaged copies are only
    // mentioned when it succeeds; after a move, the message at the end names the new copy.
    Attempt attempt;
    auto file = SqliteOpener::TryOpen(path, options, schema, attempt);
    if (file) {
        RemindOfDamagedCopies(path, label);
        return file;
    }
    // The content may be intact, for instance when another process holds a lock, so the file is
    // neither moved nor replaced.
    if (attempt.failure == Failure::Unusable) {
        Debug::LogError(label + " file " + Quoted(path) + " cannot be opened (" + attempt.reason +
                        ")" + memoryOnly);
        return nullptr;
    }

    std::filesystem::path aside = MoveAside(path, options);
    if (aside.empty()) {
        Debug::LogError(label + " file " + Quoted(path) + " is damaged (" + attempt.reason +
                        ") and could not be moved aside" + memoryOnly);
        return nullptr;
    }
    Attempt retry;
    // The path is free now, so this try creates a new file. There is no third try: a failure here
    // points to the folder or the disk, not to old content.
    file = SqliteOpener::TryOpen(path, options, schema, retry);
    if (!file) {
        Debug::LogError(label + " file " + Quoted(path) + " was damaged (" + attempt.reason +
                        ") and moved to " + Quoted(aside) + ", but a new file cannot be started (" +
                        retry.reason + ")" + memoryOnly);
        return nullptr;
    }
    Debug::LogError(label + " file " + Quoted(path) + " was damaged (" + attempt.reason +
                    "); moved it to " + Quoted(aside) + " and started a new empty store");
    return file;
}

// Writes of a transaction still open at this point are discarded. The rollback has to come first,
// because a checkpoint cannot run while this connection holds a write transaction.
SqliteKeyValueFile::~SqliteKeyValueFile() {
    // A table never written to is not kept: the next start creates it with its first write.
    if (creating_ || inTransaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // For a file never synced, syncing the log is not enough: the database file itself was written
    // without syncs too. A checkpoint covers both.
    if (neverSynced_)
        Checkpoint();
    else if (unsynced_)
        SyncLog();
    // Statements go before the connection, since sqlite3_close_v2 would keep it alive until the
    // last one is finalized. Finalizing null does nothing.
    for (sqlite3_stmt* st : {select_, put_, erase_, eraseAll_}) sqlite3_finalize(st);
    sqlite3_close_v2(db_);
}

// Returns the rows in the form they are stored, without judging whether type and value fit
// together. On a read error the rows read so far are returned.
std::vector<SqliteKeyValueFile::Row> SqliteKeyValueFile::ReadAll() {
    std::vector<Row> rows;
    int rc;
    while ((rc = sqlite3_step(select_)) == SQLITE_ROW) {
        Row row;
        // The text is fetched before its length, because fetching may convert the value and change
        // the byte count. Using the length keeps zero bytes inside the text.
        auto text = [&](int column) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(select_, column));
            return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(select_, column)))
                     : std::string();
        };
        // The rowid is what KeepAside takes to name a row. A key cannot always do this: SQLite
        // allows NULL in a TEXT primary key, even in several rows.
        row.rowid = sqlite3_column_int64(select_, 0);
        row.key = text(1);
        row.type = text(2);
        // Goes by what the row really holds, not by its type column. A blob only sets a flag, and
        // NULL leaves value as constructed.
        switch (sqlite3_column_type(select_, 3)) {
            case SQLITE_INTEGER:
                row.value = sqlite3_column_int64(select_, 3);
                break;
            case SQLITE_FLOAT:
                row.value = sqlite3_column_double(select_, 3);
                break;
            case SQLITE_TEXT:
                row.value = text(3);
                break;
            case SQLITE_BLOB:
                row.blob = true;
                break;
            default:
                break;
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        Debug::LogError("Reading " + Quoted(path_) + " stopped early: " + LastError());
    // Ends the read. A statement left in the middle would hold its snapshot and could keep a
    // checkpoint from finishing.
    sqlite3_reset(select_);
    return rows;
}

// The reset makes the statement ready for new bindings and ends its hold on the database. Its
// return value only repeats an error of the step, so it is ignored.
bool SqliteKeyValueFile::Finish(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

// Runs a bound statement in one of three ways. Inside a transaction it only executes, and Commit
// decides later. If the first write to a new table fails to execute, the creating transaction
// stays open for the next write. Otherwise the statement commits by itself. The key only labels
// the write for DurableWrites.
bool SqliteKeyValueFile::Step(sqlite3_stmt* statement, std::string_view key) {
    if (inTransaction_) return Finish(statement);
    // The first write of a new file commits its table with it.
    if (creating_) return Finish(statement) && CommitOpen(key);
    // Asked once for each write that commits alone. Any answer but None makes the write fail
    // without running the statement, and the flag lets LastError tell this from an SQLite error.
    if (DurableWrites::Begin(label_, key) != WriteStep::None) {
        sqlite3_reset(statement);
        injectedFailure_ = true;
        return false;
    }
    injectedFailure_ = false;
    if (!Finish(statement)) return false;
    Committed();
    return true;
}

// Opens the transaction that holds the new table until the first commit; creating_ is true just
// for that time. IMMEDIATE takes the write lock now, so a conflict shows here and not at the first
// write.
bool SqliteKeyValueFile::StartCreation() {
    creating_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (creating_ && sqlite3_exec(db_, createSql_.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (creating_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    creating_ = false;
    return false;
}

// Transactions do not nest: a second Begin changes nothing, and the first Commit ends the whole.
bool SqliteKeyValueFile::Begin() {
    if (inTransaction_) return true;
    // A new file's table is still uncommitted: the transaction joins its creation.
    if (!creating_ && sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    inTransaction_ = true;
    return true;
}

bool SqliteKeyValueFile::Commit() {
    if (!inTransaction_) return true;
    // Cleared before the commit is tried. When it fails, the writes are rolled back and later
    // writes commit alone again.
    inTransaction_ = false;
    return CommitOpen("commit");
}

// Ends the open transaction for Commit and for the first write of a new file. On failure the
// writes since its start are undone, not just the last one.
bool SqliteKeyValueFile::CommitOpen(std::string_view detail) {
    if (DurableWrites::Begin(label_, detail) != WriteStep::None) {
        RollBack();
        injectedFailure_ = true;
        return false;
    }
    injectedFailure_ = false;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        Committed();
        return true;
    }
    // A failed COMMIT can leave the transaction open, as when the file is busy, or SQLite may
    // already have ended it. Autocommit being off shows the first case, the only one with
    // something to roll back.
    if (!sqlite3_get_autocommit(db_)) RollBack();
    return false;
}

// Leaves inTransaction_ to its callers.
void SqliteKeyValueFile::RollBack() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // The table of a new file goes with it: the next write brings it again.
    if (creating_ && !StartCreation())
        Debug::LogError(label_ + ": cannot create the table in " + Quoted(path_) + " (" +
                        LastError() + ")");
}

// Updates the sync flags after a successful commit, and must not run before it, since the sync
// level can only change outside a transaction.
void SqliteKeyValueFile::Committed() {
    if (creating_) {
        creating_ = false;
        neverSynced_ = true;
        sqlite3_exec(db_, syncEveryWrite_ ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL",
                     nullptr, nullptr, nullptr);
        // The first commit ran with syncs off, so the promise for every write is met here by a
        // checkpoint. If that fails, neverSynced_ stays set and a later call tries again.
        if (syncEveryWrite_) Checkpoint();
        return;
    }
    // Every commit syncs the log itself when each write is to survive a power loss.
    if (!syncEveryWrite_) unsynced_ = true;
}

namespace {
// A null pointer would bind SQL NULL instead of empty text.
bool BindText(sqlite3_stmt* st, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite read the caller's bytes without a copy. This holds because each
    // caller binds and steps before it returns, and binds again before the next step.
    return sqlite3_bind_text64(st, index, text.data() ? text.data() : "", text.size(),
                               SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// Fills ?1 and ?2 of the put statement; the value is always ?3. The type text must stay alive
// until the step is done.
bool BindKeyAndType(sqlite3_stmt* st, std::string_view key, const char* type) {
    return BindText(st, 1, key) && sqlite3_bind_text(st, 2, type, -1, SQLITE_STATIC) == SQLITE_OK;
}
}  // namespace

// The four Put calls differ only in how they bind the value. A failed bind stops the chain, so no
// row is written with a value left from an earlier call.
bool SqliteKeyValueFile::PutInteger(std::string_view key, const char* type, std::int64_t value) {
    return BindKeyAndType(put_, key, type) && sqlite3_bind_int64(put_, 3, value) == SQLITE_OK &&
           Step(put_, key);
}

bool SqliteKeyValueFile::PutReal(std::string_view key, const char* type, double value) {
    return BindKeyAndType(put_, key, type) && sqlite3_bind_double(put_, 3, value) == SQLITE_OK &&
           Step(put_, key);
}

bool SqliteKeyValueFile::PutText(std::string_view key, const char* type, std::string_view value) {
    return BindKeyAndType(put_, key, type) && BindText(put_, 3, value) && Step(put_, key);
}

// The row exists with its type name but no value, and ReadAll returns it with value untouched and
// blob not set.
bool SqliteKeyValueFile::PutNull(std::string_view key, const char* type) {
    return BindKeyAndType(put_, key, type) && sqlite3_bind_null(put_, 3) == SQLITE_OK &&
           Step(put_, key);
}

// Erasing a key that is not there deletes no row and still counts as success.
bool SqliteKeyValueFile::Erase(std::string_view key) {
    return BindText(erase_, 1, key) && Step(erase_, key);
}

bool SqliteKeyValueFile::EraseAll() {
    // The "*" is just the label given to DurableWrites, not a pattern in the SQL.
    return Step(eraseAll_, "*");
}

// Copies the log into the database file, syncs, and cuts the log to zero length. On failure both
// flags keep their values, so the work is still known to be pending.
bool SqliteKeyValueFile::Checkpoint() {
    if (!unsynced_ && !neverSynced_) return true;
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
        SQLITE_OK)
        return false;
    // SQLite's first sync of a log in a session syncs the folder as well.
    unsynced_ = neverSynced_ = false;
    logNameSynced_ = true;
    return true;
}

// The cheaper way to make commits durable: it syncs the log without copying it into the database
// file. If the log cannot be synced directly, a full checkpoint takes its place.
bool SqliteKeyValueFile::SyncLog() {
    if (!SyncFile(WithSuffix(path_, "-wal"))) return Checkpoint();
    // A log made in this session is named in the folder for good once the folder is synced.
    if (!logNameSynced_ && !SyncFolder(path_.parent_path())) return false;
    logNameSynced_ = true;
    unsynced_ = false;
    return true;
}

namespace {
// SQLITE_TRANSIENT makes SQLite take a copy, unlike BindText. KeepAside needs this because it
// changes the name while the old one is still bound.
bool BindTextTo(sqlite3_stmt* st, int index, const std::string& text) {
    return sqlite3_bind_text64(st, index, text.c_str(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK;
}
}  // namespace

// Moves rows, each given as rowid and wanted name, from the store's table to the aside table.
// Outside a transaction the moves are all kept or all undone. Inside the caller's transaction a
// failure only returns false, and moves already made stay part of that transaction.
bool SqliteKeyValueFile::KeepAside(const std::vector<std::pair<std::int64_t, std::string>>& rows) {
    if (rows.empty()) return true;
    const std::string aside = AsideTable();
    // Type and value have no declared type here, so SQLite stores them as they were, including
    // blobs and values the main table's CHECK would refuse. The table has to exist before the
    // statements below can be prepared.
    const std::string create =
        "CREATE TABLE IF NOT EXISTS " + aside + "(key TEXT PRIMARY KEY, type, value)";
    if (sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    sqlite3_stmt* taken = nullptr;
    sqlite3_stmt* copy = nullptr;
    sqlite3_stmt* remove = nullptr;
    const std::string takenSql = "SELECT 1 FROM " + aside + " WHERE key = ?1";
    const std::string copySql = "INSERT INTO " + aside +
                                "(key, type, value) SELECT ?2, type, value FROM " + table_ +
                                " WHERE rowid = ?1";
    const std::string removeSql = "DELETE FROM " + table_ + " WHERE rowid = ?1";
    bool ok = sqlite3_prepare_v2(db_, takenSql.c_str(), -1, &taken, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db_, copySql.c_str(), -1, &copy, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db_, removeSql.c_str(), -1, &remove, nullptr) == SQLITE_OK;
    // Read before Begin sets the flag; it tells at the end whether this call or the caller has to
    // finish the transaction.
    const bool outer = inTransaction_;
    if (ok) ok = Begin();
    for (const auto& [rowid, wanted] : rows) {
        if (!ok) break;
        std::string name = wanted;
        // Earlier kept values are never overwritten. With "score" and "score-2" taken, n = 2 gives
        // "score-2", n = 3 gives "score-3", and that one is used.
        for (int n = 2;; ++n) {
            // SQLite refuses to bind a statement that was stepped and not reset.
            sqlite3_reset(taken);
            BindTextTo(taken, 1, name);
            if (sqlite3_step(taken) != SQLITE_ROW) break;
            name = wanted + "-" + std::to_string(n);
        }
        sqlite3_reset(taken);
        // The copy has to succeed before the original is deleted, and ok ends the loop at the
        // first failure.
        ok = sqlite3_bind_int64(copy, 1, rowid) == SQLITE_OK && BindTextTo(copy, 2, name) &&
             Finish(copy) && sqlite3_bind_int64(remove, 1, rowid) == SQLITE_OK && Finish(remove);
    }
    // Finalized before the commit or rollback, so that no statement is still active then.
    for (sqlite3_stmt* st : {taken, copy, remove}) sqlite3_finalize(st);
    if (outer) return ok;
    if (!ok) {
        // When preparing or Begin failed there is no transaction of this call to undo.
        if (inTransaction_) RollBack();
        inTransaction_ = false;
        return false;
    }
    // The whole batch counts as one commit and passes the DurableWrites check once.
    return Commit();
}

// Finds the rowid of the key and hands it to the overload above. A key with no row is a success
// with nothing to move; false means that the lookup could not be prepared or that the move failed.
bool SqliteKeyValueFile::KeepAside(std::string_view key, const std::string& name) {
    const std::string sql = "SELECT rowid FROM " + table_ + " WHERE key = ?1";
    sqlite3_stmt* find = nullptr;
    std::int64_t rowid = 0;
    bool found = false;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &find, nullptr) != SQLITE_OK) return false;
    if (BindText(find, 1, key) && sqlite3_step(find) == SQLITE_ROW) {
        rowid = sqlite3_column_int64(find, 0);
        found = true;
    }
    // The lookup is closed before the move begins, so it holds no read open during the commit.
    sqlite3_finalize(find);
    return !found || KeepAside({{rowid, name}});
}

std::vector<std::string> SqliteKeyValueFile::AsideNames() {
    std::vector<std::string> names;
    const std::string sql = "SELECT key FROM " + AsideTable();
    sqlite3_stmt* st = nullptr;
    // No table: nothing was ever kept aside.
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return names;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // Rows with a NULL key are skipped, and the byte count keeps names with zero bytes whole.
        if (p) names.emplace_back(p, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    }
    sqlite3_finalize(st);
    return names;
}

// Describes the latest SQLite call on the connection, so it has to be read before another one. A
// write stopped by DurableWrites leaves no SQLite error, hence the separate text.
std::string SqliteKeyValueFile::LastError() const {
    if (injectedFailure_) return "write failed by the test setting";
    return sqlite3_errmsg(db_);
}

}  // namespace platform
