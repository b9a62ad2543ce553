#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace platform {

namespace detail {

template <class T>
constexpr std::string_view RawTypeName() {
    std::string_view s = __PRETTY_FUNCTION__;
    auto start = s.find("T = ") + 4;
    auto end = s.find_first_of(";]", start);
    return s.substr(start, end - start);
}

const std::string* RegisteredTypeName(std::type_index type);
void RegisterTypeName(std::type_index type, std::string name);

}  // namespace detail

// The plain class name of a type ("CardManager", not "ns::CardManager"), for objects
// named after their type. A registered name takes precedence.
template <class T>
std::string TypeName() {
    if (const std::string* n = detail::RegisteredTypeName(typeid(T))) return *n;
    std::string_view full = detail::RawTypeName<T>();
    int depth = 0;
    size_t lastSep = std::string_view::npos;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') lastSep = i + 1;
    }
    return std::string(lastSep == std::string_view::npos ? full : full.substr(lastSep + 1));
}

template <class T>
void RegisterTypeName(std::string name) {
    detail::RegisterTypeName(typeid(T), std::move(name));
}

}  // namespace platform
