/*
 * Pins down how text is formatted, parsed, measured and trimmed, how dates are read and written,
 * and how JSON becomes records and back. The JSON tests share the records Dish and Menu; bad input
 * gives an empty optional from FromJson and a JsonError from ParseJson. WalkedList stands in for
 * the JSON library's array type to count steps, so that the cost of reading can be tested without
 * a clock.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/date_time.hpp"
#include "base/format.hpp"
#include "base/json.hpp"
#include "base/json_tree.hpp"
#include "base/ordered_map.hpp"
#include "base/parse.hpp"
#include "base/strings.hpp"

namespace dm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Format, StylesNumbersAndLeavesBrokenPlaceholders) {
    EXPECT_EQ(Format("{0:00}:{1:D2} {2:n0} {3:F1} {4} {5}", 7, -3, -1234567, 2.26f, 0.1f, true),
        "07:-03 -1,234,567 2.3 0.1 True");
    // The largest 64-bit integer would lose its last digits on a way through double.
    EXPECT_EQ(Format("{0:n0}", INT64_MAX), "9,223,372,036,854,775,807");
    // There is one argument, so {1} has nothing to show and stays as written, as do the unnumbered
    // {x} and the unclosed {0. Doubled braces come out single.
    EXPECT_EQ(Format("{1} {x} {{0}} {0", "a"), "{1} {x} {0} {0");
}

TEST(Parse, TakesOnlyAWholeValue) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    // The last of these is one more than the largest 32-bit int, so overflow is refused and not
    // wrapped.
    for (const char* bad : {"", "4x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Strings, KeepEmptyPiecesAndCountUtf16) {
    EXPECT_THAT(Split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    // The accented letter takes one UTF-16 unit and the emoji a surrogate pair, which makes 3.
    EXPECT_EQ(Utf16Length("é😀"), 3);
    EXPECT_EQ(DecodeUtf8("a\xff"), U"a\ufffd");
    EXPECT_EQ(TrimEnd("a b\u00a0\u3000\t"), "a b");
    EXPECT_EQ(TrimEnd("\u2003 "), "");
    EXPECT_EQ(TrimEnd("\u200b\xff"), "\u200b\xff") << "neither a joiner nor a broken byte is white space";
}

TEST(Strings, WriteEachByteAsTwoLowerCaseHexadecimalDigits) {
    // The length is given because the bytes begin with a zero, which would end a plain C string at
    // once.
    EXPECT_EQ(Hex(std::string_view("\x00\x0f\xa5\xff", 4)), "000fa5ff");
    EXPECT_EQ(Hex(""), "");
    EXPECT_EQ(Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(DateTime, ReadsAndWritesTheCalendar) {
    const DateTime leap = DateTime::Parse("02/29/2024 23:05:09").value();
    EXPECT_EQ(leap.ticks, 638448447090000000);
    // Twelve months after 29 February 2024 there is no such day, so the date falls back to the
    // 28th.
    EXPECT_EQ(leap.AddMonths(12).ToString("ddd d MMM yyyy hh tt"), "Fri 28 Feb 2025 11 PM");
    EXPECT_EQ(DateTime::Parse("Thu, 29 Feb 2024 23:05:09 GMT"), leap);
    EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
    for (const char* bad : {"", "02/30/2024", "13/01/2024 00:00:00", "02/29/2024 23:05:09 x"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(DateTime, FollowsTheZoneAcrossSummerTime) {
    // This holds for the whole process and is not undone, so later tests run in this zone too.
    setenv("TZ", "America/New_York", 1);
    // New York is 5 hours behind UTC in January and 4 in July, so noon UTC is 7 and then 8
    // o'clock.
    for (const auto& [month, hour] : {std::pair(1, 7), {7, 8}}) {
        const DateTime noon = DateTime::From(2026, month, 1, 12);
        EXPECT_EQ(noon.ToLocal().Hour(), hour);
        EXPECT_EQ(noon.ToLocal().ToUtc(), noon);
    }
}

// Pudding follows Main = 5 and so is 6, the number that the JSON below holds for it. Reading takes
// the name as well.
DM_ENUM(Course, Starter, Main = 5, Pudding);

struct Dish {
    Course course = Course::Starter;
    float price = 0.1f;
    DM_RECORD(course, price);
};

struct Menu {
    int64_t printed = 0;
    std::vector<Dish> dishes;
    OrderedMap<std::string, bool> days;
    DM_RECORD(printed, dishes, days);
};

TEST(JsonRecord, KeepsOrderAndExactNumbers) {
    // The long number is above 2 to the 53rd, where a double could not keep its final 1. The key z
    // stands before a to show that nothing is sorted.
    const std::string text =
        R"({"printed":638448447090000001,"dishes":[{"course":6,"price":0.1}],"days":{"z":true,"a":false}})";
    EXPECT_EQ(ToJson(FromJson<Menu>(text).value()), text);
    // FromJson passes over the unknown name "newer", whereas ParseJson below refuses "prise".
    EXPECT_EQ(FromJson<Dish>(R"({"course":"Pudding","price":null,"newer":1})")->course, Course::Pudding);
}

TEST(JsonRecord, NamesTheFieldThatItRefuses) {
    EXPECT_THAT([] { ParseJson<Menu>(R"({"dishes":[{},{"price":"free"}]})"); },
        ThrowsMessage<JsonError>(HasSubstr("dishes[1].price")));
    EXPECT_THAT([] { ParseJson<Dish>(R"({"prise":1})"); }, ThrowsMessage<JsonError>(HasSubstr("prise")));
    for (const char* bad : {"", "[", "7", R"({"printed":18446744073709551615})", R"({"dishes":[null]})"})
        EXPECT_FALSE(FromJson<Menu>(bad)) << bad;
}

TEST(JsonRecord, TakesTheLastValueOfANameGivenTwiceInThePlaceOfItsFirst) {
    const auto menu = FromJson<Menu>(
        R"({"printed":"soon","dishes":[{"course":"Main","course":"Pudding","price":"free","price":2}],"printed":3,)"
        R"("days":{"z":true,"a":false,"y":false,"z":false,"a":null}})");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->printed, 3);
    EXPECT_EQ(menu->dishes.at(0).course, Course::Pudding);
    EXPECT_EQ(menu->dishes.at(0).price, 2);
    // The key z keeps its first place but takes its last value, false. The last value of a is
    // null, which drops it.
    EXPECT_EQ(ToJson(menu->days), R"({"z":false,"y":false})");
    // Among many names too.
    std::string many = R"({"days":{"twice":true,)";
    for (int day = 0; day < 40; ++day) many += fmt::format(R"("{}":true,)", day);
    const auto days = FromJson<Menu>(many + R"("twice":false}})");
    ASSERT_TRUE(days);
    // The 40 numbered days and "twice", counted once, make 41.
    EXPECT_EQ(days->days.size(), 41);
    EXPECT_EQ(days->days.begin()->first, "twice");
    EXPECT_FALSE(days->days.begin()->second);
}

TEST(JsonRecord, RefusesTextNestedTooDeepBeforeReadingIt) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(ParseJsonTree(nested(20)));
    EXPECT_THAT([&] { ParseJsonTree(nested(21)); }, ThrowsMessage<JsonError>(HasSubstr("deeper than 20")));
    EXPECT_FALSE(FromJson<Menu>(R"({"dishes":)" + nested(50'000) + "}"));
    EXPECT_FALSE(FromJson<Menu>(R"({"days":{"a":)" + std::string(50'000, '{') + "}"));
    // Brackets within texts are no nesting.
    EXPECT_NO_THROW(ParseJsonTree(R"(["[[[[[[[[[[[[[[[[[[[[[[[[", "\"{{{{{{{{{{{{{{{{{{{{{{{{{"])"));
}

/// A list that counts how often it is asked where it ends, as a reader that walks it does at each of its steps.
template <class T, class Allocator = std::allocator<T>>
struct WalkedList : std::vector<T, Allocator> {
    using std::vector<T, Allocator>::vector;
    auto end() {
        ++steps;
        return std::vector<T, Allocator>::end();
    }
    auto end() const {
        ++steps;
        return std::vector<T, Allocator>::end();
    }
    inline static int64_t steps = 0;
};
using WalkedJson = nlohmann::basic_json<nlohmann::ordered_map, WalkedList>;

TEST(JsonRecord, ReadsALongListOfRecordsInStepsThatGrowWithItsLength) {
    const auto menuOf = [](int length) {
        std::string dishes;
        for (int dish = 0; dish < length; ++dish) dishes += R"({"price":2.5},)";
        // Each dish ends in a comma, so the closing empty object keeps the list valid and makes it
        // one longer than `length`.
        return R"({"dishes":[)" + dishes + R"({}]})";
    };
    // Each entry an object: a depth check that walks the list at each of them takes steps of the square of its length.
    const auto stepsFor = [&](int length) {
        WalkedList<WalkedJson>::steps = 0;
        EXPECT_EQ(ParseJsonTreeAs<WalkedJson>(menuOf(length))["dishes"].size(), length + 1);
        return WalkedList<WalkedJson>::steps;
    };
    const int64_t steps = stepsFor(1'000);
    // Four times the length may cost about four times the steps; a walk of the whole list at each
    // entry would cost about sixteen.
    EXPECT_LE(stepsFor(4'000), 4 * steps + 4);
    const auto menu = FromJson<Menu>(menuOf(4'000));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->dishes.size(), 4'001);
}

TEST(JsonRecord, ReadsOneTextOfTheOutermostObjectAndNoFurther) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"({"level":1,"areas":[{"thumb":"inner"}],"thumb":"outer","more":[1,2]})", "outer"},
        {R"({"inside":{"thumb":"inner"}})", std::nullopt},
        {R"({"thumb":7})", std::nullopt},
        {R"({"thumb":{"thumb":"deeper"}})", std::nullopt},
        {R"(["thumb","x"])", std::nullopt},
        {R"({"thumb":"before the damage",)", "before the damage"},
        {R"({"level":[1,,2],"thumb":"after the damage"})", std::nullopt},
        {"", std::nullopt},
    };
    // The search ends at its find, so damage after it does no harm, while damage before it yields
    // nothing. Inner objects and values that are not texts do not count.
    for (const auto& [text, thumb] : cases) EXPECT_EQ(ReadTopLevelText(text, "thumb"), thumb) << text;
}

}  // namespace
}  // namespace dm
