#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/SaveStore.h"

namespace platform {

// The static facade of the typed save store, routed to the current SaveStore like PlayerPrefs:
// TypedSave::Get<bool>("boughtNoAds", false), TypedSave::Set("ConfirmCMP", 1),
// TypedSave::HasKey("ConfirmCMP"). With no store, reads give the default and the first write
// logs an error. Main thread only.
class TypedSave {
public:
    static SaveStore* SetStore(SaveStore* store);
    static SaveStore* Store();

    // T = bool, std::int32_t (int) or std::string.
    template <class T>
    static T Get(std::string_view key, const T& defaultValue = T{}) {
        static_assert(SaveStore::kStorable<T>, "the save store holds bool, int and std::string");
        SaveStore* s = Store();
        return s ? s->Get<T>(key, defaultValue) : defaultValue;
    }
    template <class T>
    static void Set(std::string_view key, const T& value) {
        static_assert(SaveStore::kStorable<T>, "the save store holds bool, int and std::string");
        if (SaveStore* s = ForWrite("Set", key)) s->Set<T>(key, value);
    }
    static void Set(std::string_view key, const char* value) {
        Set<std::string>(key, std::string(value));
    }
    static void Set(std::string_view key, std::string_view value) {
        Set<std::string>(key, std::string(value));
    }

    static bool GetBool(std::string_view key, bool defaultValue = false) {
        return Get<bool>(key, defaultValue);
    }
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) {
        return Get<std::int32_t>(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Get<std::string>(key, std::string(defaultValue));
    }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // See PlayerPrefs::KeepAside.
    static bool KeepAside(std::string_view key, std::string_view reason);
    static bool KeptAside(std::string_view key);

    class Scope {
    public:
        explicit Scope(SaveStore& store) : previous_(SetStore(&store)) {}
        ~Scope() { SetStore(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        SaveStore* previous_;
    };

private:
    static SaveStore* ForWrite(const char* operation, std::string_view key);
};

}  // namespace platform
