#pragma once

#include <charconv>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace framework {

// The text form of a value: text as it is, numbers in decimal (reals in their shortest exact
// form), booleans as "True"/"False", a null pointer as nothing, a pointer as its target's text,
// otherwise the value's ToString() or its stream form.
template <class T>
std::string ObjectText(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_pointer_v<T>) {
        if (!value) return {};
        if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>)
            return std::string(value);
        else
            return ObjectText(*value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return std::string(buffer, end);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace framework
