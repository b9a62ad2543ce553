// The preference and save stores opened on a file whose rows hold anything: any type name,
// any storage class, any bytes. Every key is then read as every type the store offers, and a
// write over each one must read back.

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveStore.h"

namespace {

// "INT" and "int " differ from "int" only in case and a trailing space, so they exercise how
// exactly a store compares type names.
const char* const kTypes[] = {"int", "float", "string", "bool", "INT", "", "blob", "int "};

// The value is kept as raw text whatever the storage class, and WriteFile converts it when
// binding.
struct Row {
    std::string key, type, value;
    int storage;  // 0 integer, 1 real, 2 text, 3 blob, 4 null
};

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-stores-XXXXXX");
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    return folder;
}

// Builds the database directly through SQLite rather than through a store, so a row can pair a
// type name with a value of an unrelated storage class.
void WriteFile(const std::filesystem::path& file, const char* table, const std::vector<Row>& rows) {
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The type and value columns have no declared type, so SQLite keeps a bound value in its own
    // storage class instead of converting it.
    sqlite3_exec(
        db, (std::string("CREATE TABLE ") + table + "(key TEXT PRIMARY KEY, type, value)").c_str(),
        nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(
        db, (std::string("INSERT OR REPLACE INTO ") + table + " VALUES (?1, ?2, ?3)").c_str(), -1,
        &insert, nullptr);
    for (const Row& r : rows) {
        // SQLITE_STATIC tells SQLite not to copy the bytes. That holds here because the rows
        // outlive the statement.
        sqlite3_bind_text(insert, 1, r.key.data(), static_cast<int>(r.key.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, r.type.data(), static_cast<int>(r.type.size()), SQLITE_STATIC);
        const int n = static_cast<int>(r.value.size());
        switch (r.storage) {
            case 0:
                // Text that does not start with a number becomes 0, and "12abc" becomes 12.
                sqlite3_bind_int64(insert, 3, std::strtoll(r.value.c_str(), nullptr, 10));
                break;
            case 1:
                sqlite3_bind_double(insert, 3, std::strtod(r.value.c_str(), nullptr));
                break;
            case 2:
                // The explicit length keeps zero bytes inside the value.
                sqlite3_bind_text(insert, 3, r.value.data(), n, SQLITE_STATIC);
                break;
            case 3:
                sqlite3_bind_blob(insert, 3, r.value.data(), n, SQLITE_STATIC);
                break;
            default:
                sqlite3_bind_null(insert, 3);
                break;
        }
        sqlite3_step(insert);
        // A reset keeps the old bindings, but the three parameters are bound anew for each row,
        // null included, so nothing carries over.
        sqlite3_reset(insert);
    }
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

template <class Store, class Check>
void OpenAndRead(const std::vector<Row>& rows, const char* table, Check&& check) {
    const auto dir = Folder();
    // Clears the whole folder, so nothing an earlier store left beside its database reaches this
    // run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The file must be complete and closed before the store is constructed on it.
    WriteFile(dir / Store::kFileName, table, rows);
    Store store(platform::StoreOptions{dir});
    for (const Row& r : rows) check(store, r.key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const bool save = input.Byte() % 2;
    std::vector<Row> rows;
    // A row takes one byte for the type, one for the storage class and the rest of the line as its
    // value. Bytes 2 and 3 followed by "abc" give type "string" and a blob holding abc. At most 16
    // rows are read.
    while (!input.Empty() && rows.size() < 16) {
        Row r;
        r.type = kTypes[input.Byte() % std::size(kTypes)];
        r.storage = input.Byte() % 5;
        // Numbered by position, so keys are unique and no row replaces another.
        r.key = "k" + std::to_string(rows.size());
        r.value = std::string(input.Line());
        rows.push_back(std::move(r));
    }
    if (save) {
        OpenAndRead<platform::SaveStore>(rows, "save",
                                         [](platform::SaveStore& s, const std::string& k) {
                                             // The results of the reads are dropped, since any
                                             // answer is acceptable for a mismatched row.
                                             s.GetBool(k);
                                             s.GetInt(k);
                                             s.GetString(k);
                                             s.SetInt(k, 7);
                                             // Whatever type and storage the row had, the write
                                             // must replace it completely.
                                             if (s.GetInt(k) != 7) std::abort();
                                         });
    } else {
        OpenAndRead<platform::PreferenceStore>(
            rows, "prefs", [](platform::PreferenceStore& s, const std::string& k) {
                s.GetInt(k);
                s.GetFloat(k);
                s.GetString(k);
                // Comes after the reads, so that they meet the row as it was in the file.
                s.SetString(k, "x");
                if (s.GetString(k) != "x") std::abort();
            });
    }
    return 0;
}
