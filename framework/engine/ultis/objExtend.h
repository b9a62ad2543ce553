#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "platform/storage/Json.h"

namespace WispEngine::Ultis {

// Abbreviated number texts, hour texts, rich-text tag removal and member copies.
struct objExtend {
    // The suffix letters: "a" + letter stands for 10^(15 + 3 * position).
    static constexpr std::string_view suffixLetters = "abcdefghijklmnopqrst";

    // Digits of a number written with dot groups or a suffix K, M, B, T or "a" + letter:
    // '1.5K' gives '1500', '1.234.567' gives '1234567', '1aa' gives 10^15.
    static std::string clearDot(std::string_view v);
    // Abbreviated text of a number of any size ('1250' gives '1.3K', 16 digits give '…aa');
    // throws std::invalid_argument when clearDot leaves no integer and std::out_of_range
    // beyond 75 digits.
    static std::string ToKMBTA(std::string_view numstr);
    // v seconds as hours of the day (days dropped) with ".0#" and "H": 5400 gives '1.5H',
    // 1800 gives '.5H'.
    static std::string toTimeHour(int v);
    static std::string RemoveRichTextTag(std::string_view input, std::string_view tag,
                                         bool isStart);
    // Every "<tag=...>" (an unclosed one stays as it is), then every "</tag>", removed.
    static std::string RemoveRichTextDynamicTag(std::string_view input, std::string_view tag);

    // The declared saved fields of a record (see platform/storage/Json.h), in order; the whole
    // value for other types.
    template <class T>
    static void CopyAllTo(const T& source, T& target) {
        if constexpr (platform::JsonRecord<T>) {
            std::apply([&](const auto&... f) { ((target.*(f.member) = source.*(f.member)), ...); },
                       platform::JsonFieldsOf<T>::fields);
        } else {
            target = source;
        }
    }
};

}  // namespace WispEngine::Ultis
