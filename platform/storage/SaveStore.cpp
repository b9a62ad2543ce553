/*
 * Sets up the shared key-value core for bool, int and text rows in the save table; float has no
 * type name here.
 */
#include "platform/storage/SaveStore.h"

namespace platform {
namespace {

const KeyValueSchema kSchema{
    {"Save store", SaveStore::kFileName, "save",
     "CREATE TABLE IF NOT EXISTS save(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN "
     "('bool','int','string')), value)"},
    {"bool", "int", nullptr, "string"}};

}  // namespace

SaveStore::SaveStore(const StoreOptions& options) : core_(options, kSchema) {}

}  // namespace platform
