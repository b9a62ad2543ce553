#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace Brask::Utils {

// The members of an enumeration, as (name, value) pairs in declaration order. An enumeration
// used with EnumUtils specialises it:
//   template <> struct EnumMembers<Suit> {
//       static constexpr std::array<std::pair<std::string_view, Suit>, 2> members{
//           {{"Hearts", Suit::Hearts}, {"Spades", Suit::Spades}}};
//   };
template <class T>
struct EnumMembers;

// Names, values, parsing and random picks over an enumeration type.
class EnumUtils {
public:
    template <class T>
    static std::optional<std::string> GetName(T value) {
        for (const auto& [name, v] : EnumMembers<T>::members)
            if (v == value) return std::string(name);
        return std::nullopt;
    }

    // Ascending by integer value; the sort keeps declaration order among equal values.
    template <class T>
    static std::vector<T> GetValues() {
        std::vector<T> out;
        for (const auto& m : EnumMembers<T>::members) out.push_back(m.second);
        std::stable_sort(out.begin(), out.end(),
                         [](T a, T b) { return Underlying(a) < Underlying(b); });
        return out;
    }

    template <class T>
    static int GetLength() {
        return static_cast<int>(GetValues<T>().size());
    }

    // A member name, several names separated by commas (their values combined), or a decimal
    // number. Throws std::invalid_argument for any other text.
    template <class T>
    static T Parse(std::string_view value, bool ignoreCase = false) {
        std::string_view text = Trim(value);
        if (text.empty())
            throw std::invalid_argument(
                "Must specify valid information for parsing in the string.");
        if (auto number = ParseNumber(text)) return static_cast<T>(*number);
        using U = std::underlying_type_t<T>;
        U combined = 0;
        std::size_t start = 0;
        while (true) {
            std::size_t comma = text.find(',', start);
            std::string_view part = Trim(text.substr(
                start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            auto member = Find<T>(part, ignoreCase);
            if (!member)
                throw std::invalid_argument("Requested value '" + std::string(part) +
                                            "' was not found.");
            combined = static_cast<U>(combined | static_cast<U>(*member));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        return static_cast<T>(combined);
    }

    // Letter case ignored.
    template <class T>
    static bool TryParse(std::string_view value, T& result) {
        return TryParse<T>(value, true, result);
    }
    template <class T>
    static bool TryParse(std::string_view value, bool ignoreCase, T& result) {
        try {
            result = Parse<T>(value, ignoreCase);
            return true;
        } catch (const std::exception&) {
            result = static_cast<T>(0);
            return false;
        }
    }

    template <class T>
    static bool IsEnum(std::string_view value) {
        T ignored{};
        return TryParse<T>(value, ignored);
    }

    template <class T>
    static T ToObject(int value) {
        return static_cast<T>(value);
    }

    // A random member; the zero value when the enumeration has none.
    template <class T>
    static T Random() {
        auto values = GetValues<T>();
        if (values.empty()) return static_cast<T>(0);
        return PickByKeys(values);
    }

    // A random item; T's default for an empty array.
    template <class T>
    static T RandomAt(const std::vector<T>& collection) {
        if (collection.empty()) return T{};
        return PickByKeys(collection);
    }

private:
    template <class T>
    static auto Underlying(T v) {
        return static_cast<std::underlying_type_t<T>>(v);
    }

    // Made at its first use in each game (RandomUtils.cpp).
    static platform::SystemRandom& Generator();

    // Each item gets a random key; the first after a stable sort by key wins.
    template <class T>
    static T PickByKeys(const std::vector<T>& items) {
        std::vector<std::pair<int, std::size_t>> keyed;
        keyed.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) keyed.emplace_back(Generator().Next(), i);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return items[keyed.front().second];
    }

    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
            s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return s;
    }

    static std::optional<long long> ParseNumber(std::string_view s) {
        std::size_t i = 0;
        if (s[0] == '-' || s[0] == '+') i = 1;
        if (i >= s.size()) return std::nullopt;
        long long v = 0;
        for (std::size_t k = i; k < s.size(); ++k) {
            if (!std::isdigit(static_cast<unsigned char>(s[k]))) return std::nullopt;
            if (v > (INT64_MAX - 9) / 10) throw std::invalid_argument("Value was too large.");
            v = v * 10 + (s[k] - '0');
        }
        return s[0] == '-' ? -v : v;
    }

    static bool SameText(std::string_view a, std::string_view b, bool ignoreCase) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (ignoreCase) {
                x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
                y = static_cast<char>(std::tolower(static_cast<unsigned char>(y)));
            }
            if (x != y) return false;
        }
        return true;
    }

    template <class T>
    static std::optional<T> Find(std::string_view name, bool ignoreCase) {
        if (name.empty()) return std::nullopt;
        for (const auto& [n, v] : EnumMembers<T>::members)
            if (n == name) return v;
        if (ignoreCase)
            for (const auto& [n, v] : EnumMembers<T>::members)
                if (SameText(n, name, true)) return v;
        return std::nullopt;
    }
};

}  // namespace Brask::Utils
