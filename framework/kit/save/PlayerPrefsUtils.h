#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/common/ObjectText.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/storage/Json.h"
#include "platform/storage/PlayerPrefs.h"

namespace Brask::Save {

// Typed values in the preference store under exactly the caller's key: booleans as integer
// entries 1/0, everything else as the JSON text of the value (see platform/storage/Json.h for
// the form; records declare their saved fields). Writes go straight to the store; nothing is
// cached or flushed here. A stored text that does not read as a T logs one line and gives the
// default.
class PlayerPrefsUtils {
public:
    // Lets a list be stored as a JSON object: {"list":[...]}.
    template <class T>
    struct ListWrapper {
        std::vector<T> list;
        static constexpr auto jsonFields =
            std::tuple{platform::JsonField{"list", &ListWrapper::list}};
    };

    static bool GetBool(std::string_view key);
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    static platform::Vector2 GetVector2(std::string_view key);
    static platform::Vector2 GetVector2(std::string_view key, platform::Vector2 defaultValue);
    static void SetVector2(std::string_view key, platform::Vector2 value);
    static platform::Vector3 GetVector3(std::string_view key);
    static platform::Vector3 GetVector3(std::string_view key, platform::Vector3 defaultValue);
    static void SetVector3(std::string_view key, platform::Vector3 value);
    static platform::Vector4 GetVector4(std::string_view key);
    static platform::Vector4 GetVector4(std::string_view key, platform::Vector4 defaultValue);
    static void SetVector4(std::string_view key, platform::Vector4 value);
    static platform::Color GetColor(std::string_view key);
    static platform::Color GetColor(std::string_view key, platform::Color defaultValue);
    static void SetColor(std::string_view key, platform::Color value);
    static platform::Quaternion GetQuaternion(std::string_view key);
    static platform::Quaternion GetQuaternion(std::string_view key,
                                              platform::Quaternion defaultValue);
    static void SetQuaternion(std::string_view key, platform::Quaternion value);

    // Reads the text entry and parses it exactly; an absent key gives a parsed copy of
    // defaultValue. Text that does not read as a T (another type, a field of the wrong type)
    // is kept aside in the store and the default is used; of a list, the items that read
    // stand.
    template <class T>
    static T Get(std::string_view key, const T& defaultValue) {
        std::string defaultText = platform::ToJson(defaultValue);
        std::string text = platform::PlayerPrefs::GetString(key, defaultText);
        auto parsed = platform::FromJson<T>(text, key, platform::JsonRead::Exact);
        if (parsed) return std::move(parsed).Value();
        T value = platform::FromJson<T>(defaultText, key).ValueOr(defaultValue);
        ReportUnreadable(key, parsed.Error(), text);
        if constexpr (IsList<T>::value) {
            int dropped = 0;
            auto document = platform::ParseJson(text);
            if (document && document.Value().is_object())
                value.list = platform::ReadableItems<typename IsList<T>::Item>(
                    document.Value().value("list", nlohmann::json()), dropped);
            // The items that read stand in the store too.
            if (document && !value.list.empty()) Set(key, value);
        }
        return value;
    }
    // A record of something paid for, read strictly: nothing when the key is absent; a value
    // that is not exactly a T with every `required` field present is kept aside (see
    // PlayerPrefs::KeepAside, with `what` in its log line) and also gives nothing, never a
    // record filled in with defaults.
    template <class T>
    static std::optional<T> GetRecord(std::string_view key, std::string_view what,
                                      std::initializer_list<std::string_view> required) {
        if (!platform::PlayerPrefs::HasKey(key)) return std::nullopt;
        const std::string text = platform::PlayerPrefs::GetString(key);
        std::string why;
        // Text of another type was kept aside by the read itself.
        if (platform::PlayerPrefs::HasKey(key)) {
            auto document = platform::ParseJson(text);
            if (!document) {
                why = document.Error();
            } else if (std::string missing = MissingField(document.Value(), required);
                       !missing.empty()) {
                why = "no \"" + missing + "\"";
            } else if (auto parsed = platform::FromJsonValue<T>(document.Value(), key,
                                                                platform::JsonRead::Exact)) {
                return std::move(parsed).Value();
            } else {
                why = parsed.Error();
            }
            ReportUnreadable(key, std::string(what) + " of the wrong shape: " + why, text);
        }
        return std::nullopt;
    }

    template <class T>
    static void Set(std::string_view key, const T& value) {
        platform::PlayerPrefs::SetString(key, platform::ToJson(value));
    }

    template <class T>
    static T GetObject(std::string_view key) {
        return Get<T>(key, T{});
    }
    template <class T>
    static T GetObject(std::string_view key, const T& defaultValue) {
        return Get<T>(key, defaultValue);
    }
    template <class T>
    static void SetObject(std::string_view key, const T& value) {
        Set<T>(key, value);
    }

    template <class T>
    static T GetEnum(std::string_view key) {
        return Get<T>(key, T{});
    }
    template <class T>
    static T GetEnum(std::string_view key, T defaultValue) {
        return Get<T>(key, defaultValue);
    }
    template <class T>
    static void SetEnum(std::string_view key, T value) {
        Set<T>(key, value);
    }

    // A new list: empty (or a copy of defaultValue) when the key is absent.
    template <class T>
    static std::vector<T> GetList(std::string_view key) {
        return Get<ListWrapper<T>>(key, ListWrapper<T>{}).list;
    }
    template <class T>
    static std::vector<T> GetList(std::string_view key, const std::vector<T>& defaultValue) {
        return Get<ListWrapper<T>>(key, ListWrapper<T>{defaultValue}).list;
    }
    template <class T>
    static void SetList(std::string_view key, const std::vector<T>& value) {
        Set<ListWrapper<T>>(key, ListWrapper<T>{value});
    }

    // Stored as the list of the values; the keys are rebuilt from each value's text form
    // (its ToString()). Of values with the same text form the first is kept.
    template <class T>
    static std::map<std::string, T> GetDictionary(std::string_view key) {
        std::map<std::string, T> out;
        for (T& value : GetList<T>(key)) {
            std::string name = framework::ObjectText(value);
            out.emplace(std::move(name), std::move(value));
        }
        return out;
    }
    // `value` is any map from text to T; its values are stored in its iteration order.
    template <class T, class Map>
    static void SetDictionary(std::string_view key, const Map& value) {
        ListWrapper<T> wrapper;
        for (const auto& entry : value) wrapper.list.push_back(entry.second);
        Set<ListWrapper<T>>(key, wrapper);
    }
    template <class T>
    static void SetDictionary(std::string_view key, const std::map<std::string, T>& value) {
        SetDictionary<T, std::map<std::string, T>>(key, value);
    }

private:
    template <class T>
    struct IsList : std::false_type {};
    template <class T>
    struct IsList<ListWrapper<T>> : std::true_type {
        using Item = T;
    };

    // The first name absent from the object, or empty.
    static std::string MissingField(const nlohmann::json& document,
                                    std::initializer_list<std::string_view> names);
    // Keeps the stored text aside (see PlayerPrefs::KeepAside), naming why and its start.
    static void ReportUnreadable(std::string_view key, std::string_view why, std::string_view text);
};

}  // namespace Brask::Save
