#pragma once

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/kit/utils/EnumUtils.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"

// Splits comma-separated text into rows of cells, and fills records from them by field name.
// A record's fields are those it declares for JSON (see platform/storage/Json.h); an
// enumeration field's type specialises Brask::Utils::EnumMembers.
class CSVParser {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    static Rows ParseCSV(std::string_view text, char separator);

    // Row 0 is the header; one record per later row. Conversion errors throw.
    template <class T>
    static std::vector<T> Deserialize(std::string_view text) {
        return CreateArray<T>(ParseCSV(text, ','));
    }
    template <class T>
    static std::vector<T> Deserialize(const Rows& rows) {
        return CreateArray<T>(rows);
    }
    template <class T>
    static T DeserializeIdValue(std::string_view text, int id_col, int value_col) {
        return CreateIdValue<T>(ParseCSV(text, ','), id_col, value_col);
    }
    template <class T>
    static T DeserializeIdValue(const Rows& rows, int id_col, int value_col) {
        return CreateIdValue<T>(rows, id_col, value_col);
    }

    // Each header cell under its own text (a repeat throws) and, unless present, its key form.
    static std::map<std::string, int, std::less<>> HeaderMap(const Row& header);
    // A-Z lowered, a-z and 0-9 kept, everything else dropped ("Max HP" gives "maxhp").
    static std::string KeyForm(std::string_view text);

    template <class T>
    static std::vector<T> CreateArray(const Rows& rows) {
        if (rows.empty()) throw std::invalid_argument("CSV table has no header row");
        auto table = HeaderMap(rows[0]);
        std::vector<T> out;
        out.reserve(rows.size() - 1);
        for (std::size_t r = 1; r < rows.size(); ++r) out.push_back(Create<T>(rows[r], table));
        return out;
    }

    template <class T>
    static T Create(const Row& cols, const std::map<std::string, int, std::less<>>& table) {
        T record{};
        ForEachField<T>(
            [&](std::string_view name, auto& member) {
                auto it = table.find(name);
                if (it == table.end()) return;
                if (static_cast<std::size_t>(it->second) >= cols.size()) return;
                SetValue(member, cols[static_cast<std::size_t>(it->second)]);
            },
            record);
        return record;
    }

    // A record whose field names are looked up among the ids of column id_col (row 0 skipped).
    template <class T>
    static T CreateIdValue(const Rows& rows, int id_col, int val_col) {
        T record{};
        std::map<std::string, std::size_t, std::less<>> ids;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const std::string& id = rows[r].at(static_cast<std::size_t>(id_col));
            if (id.empty()) continue;
            std::string key = id;
            while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back())))
                key.pop_back();
            if (!ids.emplace(key, r).second)
                throw std::invalid_argument(
                    "An item with the same key has already been added. Key: " + key);
        }
        ForEachField<T>(
            [&](std::string_view name, auto& member) {
                auto it = ids.find(name);
                if (it == ids.end()) {
                    platform::Debug::Log("Miss " + std::string(name));
                    return;
                }
                const Row& row = rows[it->second];
                if (static_cast<std::size_t>(val_col) < row.size())
                    SetValue(member, row[static_cast<std::size_t>(val_col)]);
            },
            record);
        return record;
    }

    // Converts one cell and stores it; an empty cell leaves the field as it is.
    template <class M>
    static void SetValue(M& field, const std::string& value) {
        if (value.empty()) return;
        field = Convert<M>(value, true);
    }

private:
    template <class T, class F>
    static void ForEachField(F&& fn, T& record) {
        std::apply([&](const auto&... f) { (fn(f.name, record.*(f.member)), ...); },
                   platform::JsonFieldsOf<T>::fields);
    }

    template <class V>
    struct IsVector : std::false_type {};
    template <class V, class A>
    struct IsVector<std::vector<V, A>> : std::true_type {};

    static std::string Trim(std::string_view s);
    static double ParseDouble(const std::string& text);
    static long long ParseInteger(const std::string& text);
    static bool ParseBool(const std::string& text);

    template <class M>
    static M Convert(const std::string& value, bool top) {
        if constexpr (IsVector<M>::value) {
            M out;
            std::size_t start = 0;
            while (true) {
                std::size_t comma = value.find(',', start);
                std::string piece = value.substr(
                    start, comma == std::string::npos ? std::string::npos : comma - start);
                out.push_back(Convert<typename M::value_type>(piece, false));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            return out;
        } else if constexpr (std::is_same_v<M, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<M>) {
            return Brask::Utils::EnumUtils::Parse<M>(value, false);
        } else if constexpr (std::is_same_v<M, bool>) {
            return ParseBool(value);
        } else if constexpr (std::is_integral_v<M>) {
            long long v = 0;
            if (top && std::is_signed_v<M> && sizeof(M) >= 2 &&
                value.find('.') != std::string::npos)
                v = static_cast<long long>(std::nearbyint(ParseDouble(value)));
            else
                v = ParseInteger(value);
            if (!std::in_range<M>(v))
                throw std::out_of_range("Value was either too large or too small: " + value);
            return static_cast<M>(v);
        } else if constexpr (std::is_floating_point_v<M>) {
            return static_cast<M>(ParseDouble(value));
        } else {
            static_assert(std::is_same_v<M, void>, "no conversion from a cell to this type");
        }
    }
};
