/*
 * Turns a JsonValue tree into compact JSON text by visiting the held alternative and recursing
 * into lists and dictionaries.
 */
#include "framework/kit/save/JsonUtils.h"

#include "framework/common/ObjectText.h"

namespace Brask::Save {

std::string JsonUtils::ConvertToJsonString(const JsonValue& data, bool addQuoteEscapes) {
    // With addQuoteEscapes each quote mark is preceded by a backslash, so the result can sit
    // inside another quoted string: {\"a\":1} instead of {"a":1}.
    const char* q = addQuoteEscapes ? "\\\"" : "\"";
    // A local struct cannot use the function's variables, so it carries the quote text and the
    // flag itself. It needs an overload for each alternative of the variant, or std::visit will
    // not compile.
    struct Visitor {
        const char* q;
        bool escapes;
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t v) const { return framework::ObjectText(v); }
        std::string operator()(double v) const { return framework::ObjectText(v); }
        std::string operator()(const std::string& s) const { return q + s + q; }
        std::string operator()(const JsonValue::List& list) const {
            std::string out = "[";
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (i) out += ',';
                out += ConvertToJsonString(list[i], escapes);
            }
            return out + "]";
        }
        std::string operator()(const JsonValue::Dictionary& dict) const {
            std::string out = "{";
            for (std::size_t i = 0; i < dict.size(); ++i) {
                if (i) out += ',';
                // Entries keep their stored order and repeated keys are written again, not merged.
                out += q + dict[i].first + q + ":" + ConvertToJsonString(dict[i].second, escapes);
            }
            return out + "}";
        }
    };
    return std::visit(Visitor{q, addQuoteEscapes}, data.value);
}

}  // namespace Brask::Save
