/*
 * Supplies the parts of the JSON writer and reader that need no templates. For writing, the Append
 * functions add numbers and text to the end of one growing string. For reading, ParseJson measures
 * the nesting, parses, and turns exceptions into a failure result. While the header's templates
 * walk that document they call ReadLog::WrongType at a mismatch, and Report or WrongFields turns
 * the gathered log into one line.
 */
#include "platform/storage/Json.h"

#include <charconv>

#include "platform/core/Log.h"

namespace platform {
namespace json_detail {
namespace {

template <class F>
void AppendReal(std::string& out, F value) {
    // JSON has no NaN or infinity. Read turns the null into NaN, so a stored infinity also comes
    // back as NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back to the same value of
    // type F. A float must therefore not be widened first: 0.1f gives "0.1", but as a double it
    // would give "0.10000000149011612". No terminator is written, hence the view with an explicit
    // length.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out += text;
    // "1" becomes "1.0", while "0.5" and "1e+07" already look like reals and stay.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace

void AppendString(std::string& out, std::string_view text) {
    // Invalid UTF-8 becomes U+FFFD so that the text always reads back.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendFloat(std::string& out, float value) {
    AppendReal(out, value);
}
void AppendDouble(std::string& out, double value) {
    AppendReal(out, value);
}

void AppendSigned(std::string& out, long long value) {
    out += std::to_string(value);
}
void AppendUnsigned(std::string& out, unsigned long long value) {
    out += std::to_string(value);
}

void ReadLog::WrongType(const nlohmann::json& found, const char* expected) {
    // Counts past the five listed paths too. Reading an enumeration compares this count before and
    // after to learn whether its number was accepted.
    ++count;
    // An empty path means the root itself has the wrong kind, which FromJsonValue makes a failure
    // in both modes.
    if (path.empty()) {
        rootError = std::string("expected ") + expected + ", found " + found.type_name();
        return;
    }
    if (paths.size() < 5) paths.push_back(path + " (" + found.type_name() + ")");
}

std::string WrongFields(const ReadLog& log) {
    std::string text = std::to_string(log.count) + " field(s) of the wrong type: ";
    for (std::size_t i = 0; i < log.paths.size(); ++i) text += (i ? ", " : "") + log.paths[i];
    // With seven mismatches, five paths are listed and ", ..." stands for the other two.
    if (log.count > static_cast<int>(log.paths.size())) text += ", ...";
    return text;
}

void Report(std::string_view context, const ReadLog& log) {
    std::string line(context.empty() ? std::string_view("JSON value") : context);
    line += ": " + std::to_string(log.count) +
            " stored field(s) of the wrong type keep their "
            "defaults: ";
    for (std::size_t i = 0; i < log.paths.size(); ++i) line += (i ? ", " : "") + log.paths[i];
    if (log.count > static_cast<int>(log.paths.size())) line += ", ...";
    Debug::LogError(line);
}

}  // namespace json_detail

namespace {

// The deepest nesting of arrays and objects, counted outside strings; stops past the limit.
int Depth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string and brackets after it are
            // still ignored.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The maximum is updated only when depth passes it, and the scan stops at level 129.
            // For [{"a":"["}] the result is 2.
            if (++depth > deepest && (deepest = depth) > kJsonMaxDepth) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool JsonTooDeep(std::string_view text) {
    return Depth(text) > kJsonMaxDepth;
}

JsonResult<nlohmann::json> ParseJson(std::string_view text) {
    // Has to come before the parse, so that no document tree is built from text that is too deep.
    if (JsonTooDeep(text))
        return JsonResult<nlohmann::json>::Failure("nested deeper than " +
                                                   std::to_string(kJsonMaxDepth) + " levels");
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        std::string_view message = e.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (!message.empty() && message.front() == '[') {
            auto close = message.find("] ");
            if (close != std::string_view::npos) message.remove_prefix(close + 2);
        }
        // Copied into a string, because the view points into text owned by the exception.
        return JsonResult<nlohmann::json>::Failure(std::string(message));
    } catch (const std::exception& e) {
        return JsonResult<nlohmann::json>::Failure(e.what());
    }
}

}  // namespace platform
