/*
 * Reads an argument by asking which alternative the variant holds; the numeric readers do not
 * convert between integers and reals.
 */
#include "services/EventArg.h"

#include "framework/common/ObjectText.h"

std::int64_t EventArg::AsInteger() const {
    if (auto* i = std::get_if<std::int32_t>(&value_)) return *i;
    if (auto* l = std::get_if<std::int64_t>(&value_)) return *l;
    return 0;
}

// An integer argument gives 0 here: 5 reads as 0, while 5.0f reads as 5.0.
double EventArg::AsReal() const {
    if (auto* f = std::get_if<float>(&value_)) return static_cast<double>(*f);
    if (auto* d = std::get_if<double>(&value_)) return *d;
    return 0;
}

std::string EventArg::Text() const {
    return std::visit(
        [](const auto& v) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return {};
            else
                return framework::ObjectText(v);
        },
        value_);
}
