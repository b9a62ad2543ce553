#pragma once

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/JsonResult.h"

// JSON for saved records, in the exact form the game stores: fields in declared order, no
// whitespace, only the declared (saved) fields, integers and enumerations as decimal integers,
// booleans as true/false, reals as the shortest text that reads back to the same value with
// ".0" added to whole numbers (0.1f -> 0.1, 1.0f -> 1.0, 1e7f -> 1e+07; NaN and infinities as
// null), text as JSON strings with UTF-8 kept as it is.
//
// A record declares its saved fields once; the same list writes and reads it:
//   struct Pack {
//       int ID = 0;
//       bool isSpecial = false;
//       int price = 0;  // not saved
//       static constexpr auto jsonFields = std::tuple{platform::JsonField{"ID", &Pack::ID},
//                                                    platform::JsonField{"isSpecial",
//                                                    &Pack::isSpecial}};
//   };
// A type that cannot be changed specializes platform::JsonFieldsOf<T> with a static `fields`.
// Values may be bool, integers, enumerations, float, double, std::string, records, and
// std::vector / std::array of those.
//
// Reading never throws: a syntax error, a document nested deeper than kJsonMaxDepth, or a root
// of the wrong kind, comes back as a failure; a missing field keeps its default; a field of
// the wrong type keeps its default and the read logs one line naming the fields, or, read
// with JsonRead::Exact, makes the whole read a failure.

namespace platform {

// One saved field of a record: its JSON name and the member.
template <class C, class M>
struct JsonField {
    std::string_view name;
    M C::*member;
};
template <class C, class M>
JsonField(const char*, M C::*) -> JsonField<C, M>;

template <class T>
struct JsonFieldsOf {};
template <class T>
requires requires {
    T::jsonFields;
}
struct JsonFieldsOf<T> {
    static constexpr const auto& fields = T::jsonFields;
};

template <class T>
concept JsonRecord = requires {
    JsonFieldsOf<T>::fields;
};

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;

template <class T>
inline constexpr bool kInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
    !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
    !std::is_same_v<T, char32_t>;

void AppendString(std::string& out, std::string_view text);
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);
void AppendSigned(std::string& out, long long value);
void AppendUnsigned(std::string& out, unsigned long long value);

template <class T>
void Append(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        Append(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (kInteger<T> && std::is_signed_v<T>) {
        AppendSigned(out, value);
    } else if constexpr (kInteger<T>) {
        AppendUnsigned(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        AppendDouble(out, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        AppendString(out, value);
    } else if constexpr (JsonRecord<T>) {
        out += '{';
        bool first = true;
        auto field = [&](const auto& f) {
            if (!first) out += ',';
            first = false;
            AppendString(out, f.name);
            out += ':';
            Append(out, value.*(f.member));
        };
        std::apply([&](const auto&... f) { (field(f), ...); }, JsonFieldsOf<T>::fields);
        out += '}';
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            Append(out, element);
        }
        out += ']';
    } else {
        static_assert(kUnsupported<T>, "this type has no JSON form; declare jsonFields");
    }
}

// Where a read is, and the values of the wrong type it met.
struct ReadLog {
    std::string path;
    std::vector<std::string> paths;
    int count = 0;
    std::string rootError;

    void WrongType(const nlohmann::json& found, const char* expected);
};

void Report(std::string_view context, const ReadLog& log);
// "fields of the wrong type: a.b (string), ..."
std::string WrongFields(const ReadLog& log);

template <class T>
void Read(const nlohmann::json& j, T& out, ReadLog& log);

template <class M>
void ReadField(const nlohmann::json& object, std::string_view name, M& member, ReadLog& log) {
    auto it = object.find(name);
    if (it == object.end()) return;
    std::size_t mark = log.path.size();
    if (mark) log.path += '.';
    log.path += name;
    Read(*it, member, log);
    log.path.resize(mark);
}

template <class E>
void ReadElement(const nlohmann::json& j, std::size_t index, E& element, ReadLog& log) {
    std::size_t mark = log.path.size();
    log.path += '[';
    log.path += std::to_string(index);
    log.path += ']';
    Read(j, element, log);
    log.path.resize(mark);
}

template <class T>
void Read(const nlohmann::json& j, T& out, ReadLog& log) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean())
            out = j.get<bool>();
        else
            log.WrongType(j, "a boolean");
    } else if constexpr (std::is_enum_v<T>) {
        auto raw = static_cast<std::underlying_type_t<T>>(out);
        int before = log.count;
        Read(j, raw, log);
        if (log.count == before) out = static_cast<T>(raw);
    } else if constexpr (kInteger<T>) {
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (std::in_range<T>(v)) return void(out = static_cast<T>(v));
        } else if (j.is_number_integer()) {
            auto v = j.get<std::int64_t>();
            if (std::in_range<T>(v)) return void(out = static_cast<T>(v));
        }
        log.WrongType(j, "an integer in range");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_null()) {
            // How NaN and the infinities are stored.
            out = std::numeric_limits<T>::quiet_NaN();
        } else if (j.is_number()) {
            double v = j.get<double>();
            if constexpr (std::is_same_v<T, float>) {
                if (std::isfinite(v) && std::fabs(v) > FLT_MAX)
                    return log.WrongType(j, "a number in range");
            }
            out = static_cast<T>(v);
        } else {
            log.WrongType(j, "a number");
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string())
            out = j.get_ref<const std::string&>();
        else
            log.WrongType(j, "a string");
    } else if constexpr (JsonRecord<T>) {
        if (!j.is_object()) return log.WrongType(j, "an object");
        std::apply([&](const auto&... f) { (ReadField(j, f.name, out.*(f.member), log), ...); },
                   JsonFieldsOf<T>::fields);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return log.WrongType(j, "an array");
        T elements(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) ReadElement(j[i], i, elements[i], log);
        out = std::move(elements);
    } else if constexpr (IsArray<T>::value) {
        if (!j.is_array() || j.size() != out.size())
            return log.WrongType(j, "an array of the declared size");
        for (std::size_t i = 0; i < out.size(); ++i) ReadElement(j[i], i, out[i], log);
    } else {
        static_assert(kUnsupported<T>, "this type has no JSON form; declare jsonFields");
    }
}

}  // namespace json_detail

// The stored text of a value.
template <class T>
std::string ToJson(const T& value) {
    std::string out;
    json_detail::Append(out, value);
    return out;
}

// Arrays and objects nested deeper than this are refused (no stored or shipped document comes
// near it), so nothing that walks a document recursively can run out of stack.
inline constexpr int kJsonMaxDepth = 128;

// True when arrays and objects in the text nest deeper than kJsonMaxDepth; for readers that
// parse with the library directly.
bool JsonTooDeep(std::string_view text);

// The document, or the parser's message ("parse error at line 1, column 3: ...").
JsonResult<nlohmann::json> ParseJson(std::string_view text);

// Lenient: a field of the wrong type keeps its default (one log line). Exact: it fails the
// read, for records where a default would be a guess.
enum class JsonRead { Lenient, Exact };

// Reads a T over a default-constructed one. `context` (a key, a file) names the value in the
// log line about fields of the wrong type.
template <class T>
JsonResult<T> FromJsonValue(const nlohmann::json& document, std::string_view context = {},
                            JsonRead mode = JsonRead::Lenient) {
    try {
        T value{};
        json_detail::ReadLog log;
        json_detail::Read(document, value, log);
        if (!log.rootError.empty()) return JsonResult<T>::Failure(log.rootError);
        if (log.count && mode == JsonRead::Exact)
            return JsonResult<T>::Failure(json_detail::WrongFields(log));
        if (log.count) json_detail::Report(context, log);
        return value;
    } catch (const std::exception& e) {
        return JsonResult<T>::Failure(e.what());
    }
}

// The items of a JSON array that read as T exactly, in order; `dropped` counts the others.
template <class T>
std::vector<T> ReadableItems(const nlohmann::json& array, int& dropped) {
    std::vector<T> items;
    dropped = 0;
    if (!array.is_array()) return items;
    for (const nlohmann::json& element : array) {
        if (auto item = FromJsonValue<T>(element, {}, JsonRead::Exact))
            items.push_back(std::move(item).Value());
        else
            ++dropped;
    }
    return items;
}

template <class T>
JsonResult<T> FromJson(std::string_view text, std::string_view context = {},
                       JsonRead mode = JsonRead::Lenient) {
    JsonResult<nlohmann::json> document = ParseJson(text);
    if (!document) return JsonResult<T>::Failure(document.Error());
    return FromJsonValue<T>(document.Value(), context, mode);
}

}  // namespace platform
