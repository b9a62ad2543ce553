/*
 * Checks enum lookup by name and number, and the helpers that grow and shrink vectors. Enum names
 * come from EnumMembers specialisations, one name and value table per enum, and EnumUtils answers
 * from that table. The vector helpers change the vector they are given, so the tests check its
 * contents after failed calls as well as after successful ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/kit/utils/ArrayUtils.h"
#include "framework/kit/utils/EnumUtils.h"

using Brask::Utils::ArrayUtils;
using Brask::Utils::EnumUtils;

namespace {
enum class Abc { A = 0, B = 1, C = 2 };
// The values are single bits, so a combination has a number of its own that no member carries.
enum class Flags { None = 0, Red = 1, Blue = 4 };
// Declared out of numeric order so that a sorted result differs from the declaration order.
enum class Unordered { High = 9, Low = -3, Mid = 2 };
enum class Empty {};
}  // namespace

// A specialisation has to be declared before the first use that would instantiate the template for
// that enum, so the tables stand ahead of the tests.
template <>
struct Brask::Utils::EnumMembers<Abc> {
    static constexpr std::array<std::pair<std::string_view, Abc>, 3> members{
        {{"A", Abc::A}, {"B", Abc::B}, {"C", Abc::C}}};
};
template <>
struct Brask::Utils::EnumMembers<Flags> {
    static constexpr std::array<std::pair<std::string_view, Flags>, 3> members{
        {{"None", Flags::None}, {"Red", Flags::Red}, {"Blue", Flags::Blue}}};
};
template <>
struct Brask::Utils::EnumMembers<Unordered> {
    static constexpr std::array<std::pair<std::string_view, Unordered>, 3> members{
        {{"High", Unordered::High}, {"Low", Unordered::Low}, {"Mid", Unordered::Mid}}};
};
template <>
struct Brask::Utils::EnumMembers<Empty> {
    // A table of size zero is valid; Random has nothing to choose from here and gives the value 0.
    static constexpr std::array<std::pair<std::string_view, Empty>, 0> members{};
};

TEST(EnumUtils, NamesValuesAndLength) {
    EXPECT_EQ(EnumUtils::GetLength<Abc>(), 3);
    EXPECT_EQ(EnumUtils::GetName(Abc::B), "B");
    // A number without a member has no name, and the result is an empty optional instead of an
    // exception.
    EXPECT_FALSE(EnumUtils::GetName(static_cast<Abc>(7)).has_value());
    // Ascending by value, -3, 2, 9, although the table lists High first.
    EXPECT_EQ(EnumUtils::GetValues<Unordered>(),
              (std::vector<Unordered>{Unordered::Low, Unordered::Mid, Unordered::High}));
    // The conversion does not check membership: 7 is kept as it is.
    EXPECT_EQ(static_cast<int>(EnumUtils::ToObject<Abc>(7)), 7);
}

TEST(EnumUtils, ParseAndTryParseTable) {
    struct Case {
        const char* text;
        bool ignoreCase;
        bool ok;
        Abc value;
    };
    // Member names, numbers and surrounding spaces are accepted. A fraction, a lone sign, an empty
    // text or a comma with nothing after it fails, and ignoreCase decides whether b matches B.
    const Case cases[] = {
        {"B", false, true, Abc::B}, {"b", true, true, Abc::B},    {"b", false, false, Abc::A},
        {"1", false, true, Abc::B}, {" C ", false, true, Abc::C}, {"", true, false, Abc::A},
        {"D", true, false, Abc::A}, {"1.5", true, false, Abc::A}, {"B,", true, false, Abc::A},
        {"-", true, false, Abc::A},
    };
    for (const Case& c : cases) {
        // Starts at C because failed rows expect A: TryParse has to overwrite the result on
        // failure too, and a start value of A would hide it if it did not.
        Abc result = Abc::C;
        EXPECT_EQ(EnumUtils::TryParse<Abc>(c.text, c.ignoreCase, result), c.ok) << c.text;
        EXPECT_EQ(result, c.value) << c.text;
        if (c.ok)
            EXPECT_EQ(EnumUtils::Parse<Abc>(c.text, c.ignoreCase), c.value);
        else
            EXPECT_THROW(EnumUtils::Parse<Abc>(c.text, c.ignoreCase), std::invalid_argument)
                << c.text;
    }
    Abc shortForm = Abc::A;
    EXPECT_TRUE(EnumUtils::TryParse<Abc>("c", shortForm));  // the short form ignores case
    EXPECT_EQ(shortForm, Abc::C);
    EXPECT_TRUE(EnumUtils::IsEnum<Abc>("a"));
    EXPECT_FALSE(EnumUtils::IsEnum<Abc>("z"));
}

TEST(EnumUtils, CommaSeparatedNamesCombine) {
    // 1 | 4 = 5, a value without a name. One unknown name makes the whole list fail.
    EXPECT_EQ(EnumUtils::Parse<Flags>("Red, Blue"), static_cast<Flags>(5));
    EXPECT_THROW(EnumUtils::Parse<Flags>("Red,Green"), std::invalid_argument);
}

TEST(EnumUtils, RandomPicksAreMembersAndEmptyGivesDefault) {
    EXPECT_EQ(EnumUtils::Random<Empty>(), static_cast<Empty>(0));
    EXPECT_EQ(EnumUtils::RandomAt(std::vector<std::string>{}), "");
    EXPECT_EQ(EnumUtils::RandomAt(std::vector<std::string>{"only"}), "only");
    int seen[3] = {};
    // The members are numbered 0 to 2, so the value serves as the index into seen. With even
    // picks, the chance that 300 draws miss one of them is far too small to matter.
    for (int i = 0; i < 300; ++i) ++seen[static_cast<int>(EnumUtils::Random<Abc>())];
    for (int n : seen) EXPECT_GT(n, 0);  // every member can come up
}

TEST(ArrayUtils, GrowAndShrink) {
    std::vector<std::string> v;
    ArrayUtils::Add(v, std::string("a"));
    EXPECT_EQ(v, (std::vector<std::string>{"a"}));
    ArrayUtils::RemoveAt(v, 0);
    EXPECT_TRUE(v.empty());

    std::vector<std::string> abc{"a", "b", "c"};
    ArrayUtils::RemoveAt(abc, 1);
    EXPECT_EQ(abc, (std::vector<std::string>{"a", "c"}));
    ArrayUtils::RemoveAt(abc, 1);  // the last index
    EXPECT_EQ(abc, (std::vector<std::string>{"a"}));

    std::vector<int> ints{1};
    // The count, not the length of the source, sets the growth: 1 + 3 = 4 slots, 7 and 8 go in
    // after the old end, and the last slot keeps the default 0.
    ArrayUtils::AddRange(ints, 3, std::vector<int>{7, 8});
    EXPECT_EQ(ints, (std::vector<int>{1, 7, 8, 0}));
}

TEST(ArrayUtils, ErrorsLeaveTheDocumentedArray) {
    std::vector<int> ints{1};
    // One new slot for two values: the vector grows to two, 7 is copied, and 8 has no place. The
    // growth is not undone.
    EXPECT_THROW(ArrayUtils::AddRange(ints, 1, std::vector<int>{7, 8}), std::out_of_range);
    EXPECT_EQ(ints, (std::vector<int>{1, 7}));  // the longer array with what was copied

    std::vector<int> kept{1, 2, 3};
    // Remove looks for a value, RemoveAt takes an index. A missing value throws and leaves the
    // vector alone.
    EXPECT_THROW(ArrayUtils::Remove(kept, 9), std::out_of_range);
    EXPECT_EQ(kept, (std::vector<int>{1, 2, 3}));
    ArrayUtils::Remove(kept, 2);
    EXPECT_EQ(kept, (std::vector<int>{1, 3}));
    // Two elements are left, so index 2 is one past the end.
    EXPECT_THROW(ArrayUtils::RemoveAt(kept, 2), std::out_of_range);
}
