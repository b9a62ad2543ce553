/*
 * Checks the turning of values into JSON text and back. A record names its saved members in a
 * `jsonFields` tuple, or in a `JsonFieldsOf` specialisation given from outside, and writing and
 * reading both follow that list. Reading begins with a default record and replaces the fields
 * whose values fit. Broken text or a root of the wrong kind comes back as an error value, while a
 * single unfit field keeps its default and is reported in the log.
 */
#include "platform/storage/Json.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "platform/core/Log.h"

namespace test_records {

// Saved as its number, Common 0 up to Epic 3, so inserting or reordering names would change the
// meaning of stored text.
enum class Rarity { Common, Rare, Unique, Epic };

struct Pack {
    int ID = 0;
    Rarity rarityCard = Rarity::Common;
    // A default other than zero lets the tests tell a field that kept its default from one that
    // was cleared.
    int numberStar = 1;
    bool isSpecial = false;
    int price = 0;  // never saved

    // The order here is the order in the written text, which the tests compare byte by byte.
    static constexpr auto jsonFields = std::tuple{
        platform::JsonField{"ID", &Pack::ID}, platform::JsonField{"rarityCard", &Pack::rarityCard},
        platform::JsonField{"numberStar", &Pack::numberStar},
        platform::JsonField{"isSpecial", &Pack::isSpecial}};
};

// Gives a bare list an object as its root, so it is stored as {"list":[...]}.
template <class T>
struct ListWrapper {
    std::vector<T> list;
    static constexpr auto jsonFields = std::tuple{platform::JsonField{"list", &ListWrapper::list}};
};

struct Card {
    std::string ID, NameID;
    int Class = 0;
    std::string NameCard, Description;
    // `Rarity` is a plain int member here and hides the enum of the same name inside this struct.
    int Rarity = 0, Star = 0, ATK = 0, HP = 0, TypeAttack = 0;
    bool rareItem = false, shinyBadge = false;
    int themeCard = 0;

    static constexpr auto jsonFields = std::tuple{
        platform::JsonField{"ID", &Card::ID},
        platform::JsonField{"NameID", &Card::NameID},
        platform::JsonField{"Class", &Card::Class},
        platform::JsonField{"NameCard", &Card::NameCard},
        platform::JsonField{"Description", &Card::Description},
        platform::JsonField{"Rarity", &Card::Rarity},
        platform::JsonField{"Star", &Card::Star},
        platform::JsonField{"ATK", &Card::ATK},
        platform::JsonField{"HP", &Card::HP},
        platform::JsonField{"TypeAttack", &Card::TypeAttack},
        platform::JsonField{"rareItem", &Card::rareItem},
        platform::JsonField{"shinyBadge", &Card::shinyBadge},
        platform::JsonField{"themeCard", &Card::themeCard},
    };
};

struct Items {
    std::vector<Card> items;
    static constexpr auto jsonFields = std::tuple{platform::JsonField{"items", &Items::items}};
};

// A type without its own declaration, described from outside.
struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// Gathers the kinds of value the other records lack: real numbers, the widest and narrowest
// integers, a fixed-size array and a nested record described from outside.
struct Mixed {
    float f = 0;
    double d = 0;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    std::array<int, 3> three{7, 8, 9};
    std::string text;
    Vec3 at;

    static constexpr auto jsonFields = std::tuple{
        platform::JsonField{"f", &Mixed::f},         platform::JsonField{"d", &Mixed::d},
        platform::JsonField{"big", &Mixed::big},     platform::JsonField{"small", &Mixed::small},
        platform::JsonField{"three", &Mixed::three}, platform::JsonField{"text", &Mixed::text},
        platform::JsonField{"at", &Mixed::at},
    };
};

}  // namespace test_records

// A specialisation must be declared before the first use that would instantiate the general
// template, so it stands ahead of the tests that convert Vec3 or Mixed.
template <>
struct platform::JsonFieldsOf<test_records::Vec3> {
    static constexpr auto fields =
        std::tuple{JsonField{"x", &test_records::Vec3::x}, JsonField{"y", &test_records::Vec3::y},
                   JsonField{"z", &test_records::Vec3::z}};
};

namespace platform {
namespace {

using namespace test_records;

// Only id 0 is marked special, which puts both bool values into the expected text. The price is
// set so that its absence from that text proves something.
Pack MakePack(int id, int price) {
    Pack p;
    p.ID = id;
    p.isSpecial = id == 0;
    p.price = price;
    return p;
}

TEST(Json, RecordListIsWrittenByteExactlyWithoutTheUnsavedField) {
    ListWrapper<Pack> bought{{MakePack(0, 10), MakePack(4, 10)}};
    EXPECT_EQ(ToJson(bought), R"({"list":[{"ID":0,"rarityCard":0,"numberStar":1,"isSpecial":true},)"
                              R"({"ID":4,"rarityCard":0,"numberStar":1,"isSpecial":false}]})");
    EXPECT_EQ(ToJson(ListWrapper<Pack>{}), R"({"list":[]})");

    Pack epic = MakePack(9, 27);
    epic.rarityCard = Rarity::Epic;
    EXPECT_EQ(ToJson(epic), R"({"ID":9,"rarityCard":3,"numberStar":1,"isSpecial":false})");
}

TEST(Json, CardListIsWrittenByteExactlyAndReadsBack) {
    Card card;
    card.ID = "12";
    card.Class = 3;
    card.Rarity = 1;
    card.Star = 4;
    card.ATK = 30;
    card.HP = 50;
    card.themeCard = 1;
    const std::string text =
        R"({"items":[{"ID":"12","NameID":"","Class":3,"NameCard":"","Description":"","Rarity":1,)"
        R"("Star":4,"ATK":30,"HP":50,"TypeAttack":0,"rareItem":false,"shinyBadge":false,)"
        R"("themeCard":1}]})";
    EXPECT_EQ(ToJson(Items{{card}}), text);

    LogCapture log;
    auto read = FromJson<Items>(text);
    ASSERT_TRUE(read) << read.Error();
    // The records have no equality operator, so the text written from the value read back stands
    // in for a comparison of the fields.
    EXPECT_EQ(ToJson(read.Value()), text);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST(Json, UnsavedFieldIsNotReadEitherAndUnknownFieldsAreIgnored) {
    // `price` is a real member but not a listed one, so the 99 is skipped just like the unknown
    // "extra" with its nested values.
    auto read = FromJson<Pack>(R"({"price":99,"ID":3,"extra":[1,{"a":2}],"isSpecial":true})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value().price, 0);
    EXPECT_EQ(read.Value().ID, 3);
    EXPECT_TRUE(read.Value().isSpecial);
}

TEST(Json, MissingFieldsKeepTheirDefaults) {
    auto read = FromJson<Pack>("{}");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value().numberStar, 1);
    auto mixed = FromJson<Mixed>(R"({"text":"t"})");
    ASSERT_TRUE(mixed);
    // An absent array keeps its initial 7, 8, 9 and is not emptied.
    EXPECT_EQ(mixed.Value().three, (std::array<int, 3>{7, 8, 9}));
    EXPECT_EQ(mixed.Value().text, "t");
}

TEST(Json, FloatsAreTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // The shorter of plain and exponent form is used: 1e7 becomes "1e+07" because "10000000" is
    // longer, while 16777216 stays plain. Whole numbers in plain form get ".0", so they still read
    // as real numbers. JSON has no NaN or infinity, so those become null.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {100.0f, "100.0"},
        {-2.5f, "-2.5"},
        {0.3f, "0.3"},
        {1.1f, "1.1"},
        {123456.78f, "123456.78"},
        {16777216.0f, "16777216.0"},
        {1e7f, "1e+07"},
        {1e-5f, "1e-05"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToJson(c.value), c.text) << c.text;
    EXPECT_EQ(ToJson(Vec3{1.0f, 0.5f, -2.0f}), R"({"x":1.0,"y":0.5,"z":-2.0})");
    EXPECT_EQ(ToJson(0.1), "0.1");
    EXPECT_EQ(ToJson(1.0 / 3.0), "0.3333333333333333");
    // Widening keeps the float's inexact value, and a double needs 17 digits to state it. A float
    // therefore has to be formatted as a float to come out as "0.1".
    EXPECT_EQ(ToJson(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(Json, EveryFloatReadsBackToTheSameBits) {
    // The fixed seed gives the same bit patterns on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        std::uint32_t bits = random();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // NaN and infinity are written as null and so cannot come back.
        if (!std::isfinite(f)) continue;
        auto read = FromJson<Vec3>(ToJson(Vec3{f, 0, 0}));
        ASSERT_TRUE(read);
        std::uint32_t back;
        std::memcpy(&back, &read.Value().x, sizeof back);
        // Compares bits because 0.0 and -0.0 are equal as values, and a lost sign would go
        // unnoticed.
        ASSERT_EQ(back, bits) << ToJson(f);
    }
}

TEST(Json, OtherValuesOfARecord) {
    Mixed m;
    m.f = 2.0f;
    m.d = 0.25;
    // This value has to stay an integer throughout; the field must come back exactly, without
    // passing through a rounded real number.
    m.big = std::numeric_limits<std::int64_t>::min();
    m.small = 255;
    // The quote, backslash, newline and control byte must be escaped. The two bytes of the
    // accented letter pass through as UTF-8, and the slash stays bare.
    m.text = "a\"b\\c\n\x01\xC3\xA9/";
    m.at = {0, 1, 0};
    const std::string text =
        R"({"f":2.0,"d":0.25,"big":-9223372036854775808,"small":255,"three":[7,8,9],)"
        R"("text":"a\"b\\c\n\u0001é/","at":{"x":0.0,"y":1.0,"z":0.0}})";
    EXPECT_EQ(ToJson(m), text);
    auto read = FromJson<Mixed>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(ToJson(read.Value()), text);
}

TEST(Json, InvalidUtf8IsWrittenAsReplacementCharacters) {
    std::string text = ToJson(std::string("ok\xff\xfe"));
    // Each bad byte gets its own three-byte replacement character, two here, so the result is
    // valid JSON that can be parsed again.
    EXPECT_EQ(text, "\"ok\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_TRUE(ParseJson(text));
}

TEST(Json, ParseErrorsComeBackAsValuesWithoutLogging) {
    const std::string inputs[] = {
        "",
        "{",
        R"({"list":[1,]})",
        "nul",
        "{} trailing",
        "\xff",
        R"({"ID":01})",
        R"({"ID":"unterminated)",
    };
    LogCapture log;
    for (const auto& input : inputs) {
        auto read = FromJson<ListWrapper<Pack>>(input);
        EXPECT_FALSE(read) << input.substr(0, 20);
        EXPECT_NE(read.Error().find("parse error"), std::string::npos) << read.Error();
        // The message keeps its "parse error" wording but not the JSON library's own exception
        // prefix.
        EXPECT_EQ(read.Error().find("[json.exception"), std::string::npos) << read.Error();
    }
    // Nesting past the limit is refused before parsing; brackets inside strings do not count.
    for (const std::string& deep :
         {std::string(100000, '['), std::string(200000, '[') + std::string(200000, ']'),
          std::string(kJsonMaxDepth + 1, '[') + std::string(kJsonMaxDepth + 1, ']')}) {
        auto read = FromJson<ListWrapper<Pack>>(deep);
        EXPECT_FALSE(read);
        EXPECT_NE(read.Error().find("nested deeper than"), std::string::npos) << read.Error();
    }
    // Exactly kJsonMaxDepth levels are accepted, one more is refused.
    EXPECT_TRUE(ParseJson(std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']')));
    // The escaped quote does not end the string, so the brace after it is still text. A depth
    // count that missed the escape would go wrong here.
    EXPECT_TRUE(ParseJson("\"" + std::string(1000, '[') + "\\\"{\""));
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST(Json, ARootOfTheWrongKindIsAFailure) {
    auto record = FromJson<Pack>("[1,2]");
    ASSERT_FALSE(record);
    // With the wrong kind of root there is no field to fall back on, so the whole read fails
    // instead of returning a default record.
    EXPECT_EQ(record.Error(), "expected an object, found array");
    EXPECT_FALSE(FromJson<std::vector<Pack>>("{}"));
    EXPECT_FALSE(FromJson<int>("\"5\""));
    EXPECT_EQ(FromJson<int>("5").ValueOr(0), 5);
    std::string deep = std::string(50000, '[') + std::string(50000, ']');
    EXPECT_FALSE(FromJson<Pack>(deep));
}

TEST(Json, FieldsOfTheWrongTypeKeepDefaultsWithOneLogLine) {
    LogCapture log;
    // Nothing is converted: the string "5" is no int, 2.5 is not cut to 2, and 1 is not taken as
    // true. Only rarityCard fits, 2 being Unique, so three fields are reported together in one
    // line.
    auto read = FromJson<Pack>(R"({"ID":"5","rarityCard":2,"numberStar":2.5,"isSpecial":1})",
                               "C_SaveListDataItemPacks0");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value().ID, 0);
    EXPECT_EQ(read.Value().rarityCard, Rarity::Unique);
    EXPECT_EQ(read.Value().numberStar, 1);
    EXPECT_FALSE(read.Value().isSpecial);
    auto lines = log.Messages();
    ASSERT_EQ(lines.size(), 1u);
    // The name passed with the text appears in the log line, which tells a maintainer which stored
    // value was affected.
    EXPECT_NE(lines[0].find("C_SaveListDataItemPacks0"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("3 stored field(s)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("ID (string)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("numberStar (number)"), std::string::npos) << lines[0];
}

TEST(Json, WrongTypesInsideListsAreNamedByPath) {
    LogCapture log;
    auto read = FromJson<ListWrapper<Pack>>(R"({"list":[{"ID":1},{"ID":true},7,{"ID":3}]})");
    ASSERT_TRUE(read);
    // A bad element becomes a default record and is not dropped, so the later elements keep their
    // positions.
    ASSERT_EQ(read.Value().list.size(), 4u);
    EXPECT_EQ(read.Value().list[0].ID, 1);
    EXPECT_EQ(read.Value().list[1].ID, 0);
    EXPECT_EQ(read.Value().list[2].numberStar, 1);  // not an object: a default element
    EXPECT_EQ(read.Value().list[3].ID, 3);
    // Paths count from 0, and a bad element is named by itself, without a field.
    EXPECT_EQ(log.Count("list[1].ID (boolean), list[2] (number)"), 1);
}

TEST(Json, NumbersOutOfRangeKeepDefaults) {
    LogCapture log;
    // The first value is above the int maximum of 2147483647, the second is one below the minimum,
    // and the third is the largest unsigned 64-bit number, which a plain cast would turn into -1.
    for (const char* text :
         {R"({"ID":3000000000})", R"({"ID":-2147483649})", R"({"ID":18446744073709551615})"})
        EXPECT_EQ(FromJson<Pack>(text).Value().ID, 0) << text;
    // 256 is one too many for eight bits, and 1e39 is beyond a float but fits a double, so `d`
    // takes it. An array of two elements for three places is refused as a whole and not filled in
    // part.
    auto mixed = FromJson<Mixed>(R"({"small":256,"f":1e39,"three":[1,2],"d":1e39})");
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed.Value().small, 0);
    EXPECT_EQ(mixed.Value().f, 0.0f);
    EXPECT_EQ(mixed.Value().d, 1e39);
    EXPECT_EQ(mixed.Value().three, (std::array<int, 3>{7, 8, 9}));
    // One line for each of the three texts in the loop, and one for the mixed record, whose three
    // unfit fields share a line.
    EXPECT_EQ(log.Entries().size(), 4u);
    EXPECT_EQ(FromJson<Pack>(R"({"ID":2147483647})").Value().ID, 2147483647);
}

}  // namespace
}  // namespace platform
