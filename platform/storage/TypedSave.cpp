/*
 * Keeps one non-owning pointer to the current save store and forwards the static calls to it.
 * HasKey and KeptAside use Store and answer false without one. Changes and Save go through
 * ForWrite, which returns null without a store, so the call is dropped.
 */
#include "platform/storage/TypedSave.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

struct Current {
    SaveStore* store = nullptr;
    bool reported = false;
};

Current& current() {
    static Current c;
    return c;
}

}  // namespace

SaveStore* TypedSave::SetStore(SaveStore* store) {
    Current& c = current();
    SaveStore* previous = c.store;
    c.store = store;
    // Every swap, even to null, allows one new error, so each period without a store is reported
    // once.
    c.reported = false;
    return previous;
}

SaveStore* TypedSave::Store() {
    return current().store;
}

SaveStore* TypedSave::ForWrite(const char* operation, std::string_view key) {
    Current& c = current();
    if (c.store) return c.store;
    // Only the first dropped call is logged, which keeps repeated writes from flooding the log.
    if (!c.reported) {
        c.reported = true;
        Debug::LogError(std::string("TypedSave.") + operation + "('" + std::string(key) +
                        "'): no save store is open; the change is dropped");
    }
    return nullptr;
}

bool TypedSave::HasKey(std::string_view key) {
    SaveStore* s = Store();
    return s && s->HasKey(key);
}

void TypedSave::DeleteKey(std::string_view key) {
    if (SaveStore* s = ForWrite("DeleteKey", key)) s->DeleteKey(key);
}

void TypedSave::DeleteAll() {
    if (SaveStore* s = ForWrite("DeleteAll", "")) s->DeleteAll();
}

bool TypedSave::KeepAside(std::string_view key, std::string_view reason) {
    SaveStore* s = ForWrite("KeepAside", key);
    return s && s->KeepAside(key, reason);
}

bool TypedSave::KeptAside(std::string_view key) {
    SaveStore* s = Store();
    return s && s->KeptAside(key);
}

void TypedSave::Save() {
    if (SaveStore* s = ForWrite("Save", "")) s->Save();
}

}  // namespace platform
