/*
 * Forwards static preference calls to one current store, held as a plain pointer that is neither
 * owned nor deleted here, so a store must outlive its time as current. Reads, HasKey and KeptAside
 * use the pointer directly and fall back without a log; changes, KeepAside and Save go through
 * ForWrite, which returns null when the call has to be dropped. SetStore swaps the pointer and
 * arms the error log again.
 */
#include "platform/storage/PlayerPrefs.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

struct Current {
    PreferenceStore* store = nullptr;
    bool reported = false;
};

// Built on first use, so a call made during another file's static initialization still finds it
// ready.
Current& current() {
    static Current c;
    return c;
}

// The store for a write, or nullptr after logging (once until a store is set).
PreferenceStore* ForWrite(const char* operation, std::string_view key) {
    Current& c = current();
    if (c.store) return c.store;
    if (!c.reported) {
        c.reported = true;
        Debug::LogError(std::string("PlayerPrefs.") + operation + "('" + std::string(key) +
                        "'): no preference store is open; the change is dropped");
    }
    return nullptr;
}

}  // namespace

// Null is accepted and leaves no store current. The returned pointer lets the caller put the
// earlier store back, as Scope does.
PreferenceStore* PlayerPrefs::SetStore(PreferenceStore* store) {
    Current& c = current();
    PreferenceStore* previous = c.store;
    c.store = store;
    c.reported = false;
    return previous;
}

PreferenceStore* PlayerPrefs::Store() {
    return current().store;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    auto* s = current().store;
    return s ? s->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto* s = current().store;
    return s ? s->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto* s = current().store;
    return s ? s->GetString(key, defaultValue) : std::string(defaultValue);
}

const std::string* PlayerPrefs::FindString(std::string_view key) {
    auto* s = current().store;
    return s ? s->FindString(key) : nullptr;
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    if (auto* s = ForWrite("SetInt", key)) s->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (auto* s = ForWrite("SetFloat", key)) s->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (auto* s = ForWrite("SetString", key)) s->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto* s = current().store;
    return s && s->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto* s = ForWrite("DeleteKey", key)) s->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    // The empty key only fills the log text, which then reads PlayerPrefs.DeleteAll('').
    if (auto* s = ForWrite("DeleteAll", "")) s->DeleteAll();
}

bool PlayerPrefs::KeepAside(std::string_view key, std::string_view reason) {
    auto* s = ForWrite("KeepAside", key);
    // False means either that no store is current or that the store reported failure.
    return s && s->KeepAside(key, reason);
}

bool PlayerPrefs::KeptAside(std::string_view key) {
    auto* s = current().store;
    return s && s->KeptAside(key);
}

void PlayerPrefs::Save() {
    if (auto* s = ForWrite("Save", "")) s->Save();
}

}  // namespace platform
