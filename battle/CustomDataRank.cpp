/*
 * Supplies random country codes and display names for made-up players. The codes are compiled in,
 * while the names come from a JSON file that is checked entry by entry before use and then cached
 * in the running engine. The constructor copies both lists into the instance, and the random
 * getters draw from those copies, so changing them affects one instance only.
 */
#include "battle/CustomDataRank.h"

#include <array>
#include <set>

#include "data/AssetFiles.h"
#include "framework/common/Utf8.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace _Game::Rank {

namespace {

// Lower-case ISO 3166-1 alpha-2 codes in the order of the English country names.
constexpr std::array<const char*, 197> kFlags = {
    "af", "al", "dz", "ad", "ao", "ag", "ar", "am", "au", "at", "az", "bs", "bh", "bd", "bb", "by",
    "be", "bz", "bj", "bm", "bt", "bo", "ba", "bw", "br", "bn", "bg", "bf", "bi", "cv", "kh", "cm",
    "ca", "cf", "td", "cl", "cn", "co", "km", "cd", "cg", "cr", "hr", "cu", "cy", "cz", "dk", "dj",
    "dm", "do", "ec", "eg", "sv", "gq", "er", "ee", "sz", "et", "fj", "fi", "fr", "ga", "gm", "ge",
    "de", "gh", "gr", "gd", "gt", "gn", "gw", "gy", "ht", "hn", "hu", "is", "in", "id", "ir", "iq",
    "ie", "il", "it", "jm", "jp", "jo", "kz", "ke", "ki", "kp", "kr", "kw", "kg", "la", "lv", "lb",
    "ls", "lr", "ly", "li", "lt", "lu", "mg", "mw", "my", "mv", "ml", "mt", "mh", "mq", "mr", "mu",
    "mx", "fm", "md", "mc", "mn", "me", "ma", "mz", "mm", "na", "nr", "np", "nl", "nz", "ni", "ne",
    "ng", "mk", "no", "om", "pk", "pw", "ps", "pa", "pg", "py", "pe", "ph", "pl", "pt", "pr", "qa",
    "ro", "ru", "rw", "kn", "lc", "vc", "ws", "sm", "st", "sa", "sn", "rs", "sc", "sl", "sg", "sk",
    "si", "sb", "so", "za", "ss", "es", "lk", "sd", "sr", "se", "ch", "sy", "tw", "tj", "tz", "th",
    "tl", "tg", "to", "tt", "tn", "tr", "tm", "tv", "ug", "ua", "ae", "gb", "us", "uy", "uz", "vu",
    "ve", "vn", "ye", "zm", "zw",
};

// The separate flag marks a finished load, so the list's content never has to tell whether the
// file was read.
struct LoadedNames {
    bool loaded = false;
    std::vector<std::string> names;
};

const std::vector<std::string>& BotNames() {
    auto& cache = platform::Engine::Current().Extension<LoadedNames>();
    if (!cache.loaded) {
        cache.names = CustomDataRank::ReadNames(AssetFiles::ReadJson(CustomDataRank::kNamesFile),
                                                CustomDataRank::kNamesFile);
        // Set only after ReadNames has returned: if it throws, nothing is cached and the next call
        // reads the file again.
        cache.loaded = true;
    }
    return cache.names;
}

// Compares with plain ASCII ranges, so the result doesn't depend on the locale and accented
// letters are refused.
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsGivenName(const std::string& s) {
    if (s.size() < 3 || s.size() > 11 || !IsUpper(s[0])) return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!IsLower(s[i])) return false;
    return true;
}

bool IsHandle(const std::string& s) {
    // The length is measured with Utf8::Length instead of size(), because a character may take
    // several bytes.
    const size_t length = framework::Utf8::Length(s);
    if (length < 4 || length > 11) return false;
    // Bytes are read as unsigned: as signed values, the bytes of multi-byte characters would be
    // negative and be refused as control characters.
    for (unsigned char c : s)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

const std::string& Pick(const std::vector<std::string>& list) {
    // The result is a reference, so an empty list needs a string that outlives the call.
    static const std::string empty;
    if (list.empty()) return empty;
    // Range leaves out its upper bound, so the last index drawn is size - 1.
    return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// An AssetError from reading the names passes out of the constructor.
CustomDataRank::CustomDataRank() : listFlag(kFlags.begin(), kFlags.end()), listName(BotNames()) {}

std::string CustomDataRank::GetRandomFlag() const {
    return Pick(listFlag);
}

std::string CustomDataRank::GetRandomName() const {
    return Pick(listName);
}

std::vector<std::string> CustomDataRank::ReadNames(const nlohmann::json& document,
                                                   std::string_view file) {
    const std::string where(file);
    // Always throws, so the code after each check can rely on it; the list iterator, for instance,
    // is used without a further test.
    auto fail = [&](const std::string& what) { throw AssetError(where + ": " + what); };
    if (!document.is_object()) fail("the top level is not an object");

    std::vector<std::string> names;
    // Shared by both lists, so a handle that repeats a given name is refused too.
    std::set<std::string> seen;
    auto list = [&](const char* field, size_t count, bool (*valid)(const std::string&),
                    const char* rule) {
        auto it = document.find(field);
        if (it == document.end() || !it->is_array()) fail(std::string("no \"") + field + "\" list");
        if (it->size() != count)
            fail(std::string("\"") + field + "\" has " + std::to_string(it->size()) +
                 " entries, not " + std::to_string(count));
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& entry = (*it)[i];
            const std::string row = std::string(field) + "[" + std::to_string(i) + "]";
            if (!entry.is_string()) fail(row + ": not a text");
            // Binds to the text inside the document without copying; the string check has to come
            // first, as get_ref throws on another type.
            const std::string& name = entry.get_ref<const std::string&>();
            if (!valid(name)) fail(row + " \"" + name + "\": " + rule);
            if (!seen.insert(name).second) fail(row + " \"" + name + "\": listed twice");
            names.push_back(name);
        }
    };
    // The order of the two calls fixes the order of the result: given names take indexes 0 to 271
    // and handles 272 to 289.
    list("givenNames", kGivenNameCount, IsGivenName,
         "a given name is one capital and 2 to 10 small letters");
    list("handles", kHandleCount, IsHandle, "a handle has 4 to 11 characters and no blanks");
    return names;
}

}  // namespace _Game::Rank
