/*
 * Sets up the shared key-value core for the prefs table.
 */
#include "platform/storage/PreferenceStore.h"

namespace platform {
namespace {

// Each type name must also stand in the CHECK list, or SQLite refuses the row.
const KeyValueSchema kSchema{
    {"Preference store", PreferenceStore::kFileName, "prefs",
     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN "
     "('int','float','string')), value)"},
    {nullptr, "int", "float", "string"}};

}  // namespace

PreferenceStore::PreferenceStore(const StoreOptions& options) : core_(options, kSchema) {}

}  // namespace platform
