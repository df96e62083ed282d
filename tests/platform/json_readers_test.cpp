/*
 * Checks the typed readers that turn parsed Json into C++ values, or into an error saying where
 * the bad value sits and what was expected. Scalar readers mostly run through tables of JSON text
 * and expected result. ReadMember, ReadArray and ReadObject take another reader as an argument, so
 * readers nest to any shape, and the path in an error, which starts at "$", gains a step for each
 * level. A wrong type, a number out of range or a missing member gives Corrupted.
 */
#include "platform/json/json_readers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::json {
namespace {

// On bad JSON this records a failure and returns a null value, so the caller goes on. The streamed
// message is evaluated only when the check fails, so error() is not called on a good result.
Json Parsed(const std::string& text) {
    auto parsed = Parse(text);
    EXPECT_TRUE(parsed) << text << ": " << parsed.error().detail;
    return parsed ? *parsed : Json();
}

// A case is JSON text and the value the reader must give, or nullopt when it must refuse.
template <typename T>
struct Case {
    const char* text;
    std::optional<T> expected;
};

// T has to be named by the caller, since it can't be deduced from a braced list; Reader is
// deduced. The first failing ASSERT ends the whole table, not just its case.
template <typename T, typename Reader>
void CheckTable(Reader read, const std::vector<Case<T>>& cases) {
    for (const auto& [text, expected] : cases) {
        auto result = read(Parsed(text));
        if (expected) {
            ASSERT_TRUE(result) << text << ": " << result.error().detail;
            EXPECT_EQ(*result, *expected) << text;
        } else {
            ASSERT_FALSE(result) << text << " was accepted as " << ::testing::PrintToString(*result);
            // The reader is given the root value, so the path is a bare "$" with no steps.
            EXPECT_TRUE(result.error().detail.starts_with("$: expected")) << result.error().detail;
        }
    }
}

TEST(JsonReaders, Int32) {
    // Values count here, not notation: "12.0" reads as 12 and "-3e2" as -300, while 1.5 and
    // -0.0001 have a fraction and are refused. Range is checked on either form, so 2147483648
    // fails with or without ".0". 18446744073709551615 must not wrap to -1. Strings, booleans and
    // null are not converted.
    CheckTable<std::int32_t>(ReadInt32, {
                                            {"0", 0},
                                            {"-17", -17},
                                            {"2147483647", 2147483647},
                                            {"-2147483648", INT32_MIN},
                                            {"12.0", 12},
                                            {"-3e2", -300},
                                            {"2147483648", std::nullopt},
                                            {"-2147483649", std::nullopt},
                                            {"9223372036854775807", std::nullopt},
                                            {"18446744073709551615", std::nullopt},
                                            {"1.5", std::nullopt},
                                            {"-0.0001", std::nullopt},
                                            {"2147483648.0", std::nullopt},
                                            {"1e300", std::nullopt},
                                            {"\"7\"", std::nullopt},
                                            {"true", std::nullopt},
                                            {"null", std::nullopt},
                                            {"[1]", std::nullopt},
                                            {"{}", std::nullopt},
                                        });
}

TEST(JsonReaders, Int64IsExactAtTheExtremesAndRefusesFloatingPoint) {
    // Stricter than the 32-bit reader: any number written with a point or exponent is refused,
    // even 1.0, because a double holds every integer exactly only up to 9007199254740992.
    // 9223372036854775808 would fit an unsigned 64-bit integer but is one past INT64_MAX, so it is
    // refused too.
    CheckTable<std::int64_t>(ReadInt64, {
                                            {"637000000000000000", 637000000000000000},
                                            {"637134567890123457", 637134567890123457},
                                            {"9223372036854775807", INT64_MAX},
                                            {"-9223372036854775808", INT64_MIN},
                                            {"-1", -1},
                                            {"-637134567890123457", -637134567890123457},
                                            {"-9223372036854775807", INT64_MIN + 1},
                                            {"9007199254740993", 9007199254740993},
                                            {"9223372036854775808", std::nullopt},
                                            {"18446744073709551615", std::nullopt},
                                            {"-9223372036854775809", std::nullopt},
                                            {"6.37e17", std::nullopt},
                                            {"637000000000000000.0", std::nullopt},
                                            {"1.0", std::nullopt},
                                            {"\"637000000000000000\"", std::nullopt},
                                            {"false", std::nullopt},
                                        });
    // A neighbour of a value a double would round to must survive, digit for digit.
    Json written = std::int64_t{637000000000000001};
    // Doubles of this size are 128 apart, so a detour through one would turn the final 1 into 0.
    auto back = ReadInt64(Parsed(Write(written)));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, 637000000000000001);
}

TEST(JsonReaders, Float) {
    // Lost precision is accepted, overflow is not. 16777217 lies halfway between two floats and
    // rounds to 16777216, and 1e-50 becomes 0, but 3.5e38 is above the largest float and is
    // refused instead of becoming infinity.
    CheckTable<float>(ReadFloat, {
                                     {"0.1", 0.1f},
                                     {"-2.5", -2.5f},
                                     {"3", 3.0f},
                                     {"16777217", 16777216.0f},
                                     {"3.4028235e38", 3.4028235e38f},
                                     {"1e-50", 0.0f},
                                     {"3.5e38", std::nullopt},
                                     {"1e300", std::nullopt},
                                     {"\"0.1\"", std::nullopt},
                                     {"null", std::nullopt},
                                     {"true", std::nullopt},
                                 });
}

TEST(JsonReaders, BoolAndStringRefuseLookalikes) {
    // 1 and 0 are numbers, not booleans, and the text "true" is a string; none of them is
    // converted.
    CheckTable<bool>(ReadBool, {{"true", true},
                                {"false", false},
                                {"1", std::nullopt},
                                {"0", std::nullopt},
                                {"\"true\"", std::nullopt},
                                {"null", std::nullopt}});
    CheckTable<std::string>(ReadString, {{"\"\"", ""},
                                         {"\"caf\\u00e9\"", "caf\xc3\xa9"},
                                         {"\"a\\\"b\"", "a\"b"},
                                         {"7", std::nullopt},
                                         {"null", std::nullopt},
                                         {"[\"a\"]", std::nullopt}});
}

TEST(JsonReaders, ArraysAndObjectsReadEveryElementInOrder) {
    auto numbers = ReadArray(Parsed("[3,1,2]"), ReadInt32);
    ASSERT_TRUE(numbers) << numbers.error().detail;
    EXPECT_EQ(*numbers, (std::vector<std::int32_t>{3, 1, 2}));

    // An empty array is a success with no elements, not an error.
    auto empty = ReadArray(Parsed("[]"), ReadString);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    auto members = ReadObject(Parsed(R"({"zeta":true,"alpha":false})"), ReadBool);
    ASSERT_TRUE(members) << members.error().detail;
    ASSERT_EQ(members->size(), 2u);
    // Members come back as pairs in the order written; a sorted map would put "alpha" first.
    EXPECT_EQ((*members)[0], (std::pair<std::string, bool>{"zeta", true}));
    EXPECT_EQ((*members)[1], (std::pair<std::string, bool>{"alpha", false}));

    // The message quotes the offending value itself, here the whole empty container.
    EXPECT_EQ(ReadArray(Parsed("{}"), ReadInt32).error().detail, "$: expected an array, got {}");
    EXPECT_EQ(ReadObject(Parsed("[]"), ReadInt32).error().detail, "$: expected an object, got []");
}

TEST(JsonReaders, OptionalMemberDefaultsOnlyWhenAbsent) {
    Json object = Parsed(R"({"count":4,"name":"egg","empty":null,"wrong":"4"})");
    struct Case {
        const char* key;
        std::optional<std::int32_t> expected;
    };
    // The default -1 is for an absent key alone. A key that is present with null, a string or
    // another wrong type is an error, so bad data can't pass for a default.
    for (auto [key, expected] : {Case{"count", 4}, Case{"missing", -1}, Case{"empty", std::nullopt},
                                 Case{"wrong", std::nullopt}, Case{"name", std::nullopt}}) {
        auto result = ReadOptionalMember(object, key, ReadInt32, -1);
        if (expected) {
            ASSERT_TRUE(result) << key << ": " << result.error().detail;
            EXPECT_EQ(*result, *expected) << key;
        } else {
            ASSERT_FALSE(result) << key;
            // The member's key is part of the path, as in "$.wrong: expected".
            EXPECT_TRUE(result.error().detail.starts_with("$." + std::string(key) + ": expected"))
                << result.error().detail;
        }
    }
    auto name = ReadOptionalMember(object, "name", ReadString, "none");
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "egg");

    // The default does not cover a container of the wrong kind: an array has no members to be
    // absent.
    EXPECT_FALSE(ReadOptionalMember(Parsed("[]"), "count", ReadInt32, 0));
    // With ReadMember the same absent key is an error, and the message names the path that was
    // looked for.
    EXPECT_EQ(ReadMember(object, "missing", ReadInt32).error().detail, "$.missing: missing");
}

struct Animal {
    std::string name;
    std::int32_t age;
    float size;
};

// Shows the usual pattern for a struct: name is required, age and size fall back to 0 and 1.0.
// Each error is returned unchanged, as it already holds its path, and the first bad member in
// reading order is the one reported.
core::Result<Animal> ReadAnimal(const Json& value) {
    auto name = ReadMember(value, "name", ReadString);
    if (!name) return core::Fail(name.error());
    auto age = ReadOptionalMember(value, "age", ReadInt32, 0);
    if (!age) return core::Fail(age.error());
    auto size = ReadOptionalMember(value, "size", ReadFloat, 1.0f);
    if (!size) return core::Fail(size.error());
    // The values fill Animal by position, so this order must match the order of its fields.
    return Animal{*name, *age, *size};
}

// Nests three readers. For the second animal's age they build "$.house.animals[1].age": one step
// from each ReadMember, the index from ReadArray and the last step from ReadAnimal. The lambdas
// are there to bind the inner reader, since ReadMember calls its reader with the value alone.
core::Result<std::vector<Animal>> ReadHouse(const Json& value) {
    return ReadMember(value, "house", [](const Json& house) {
        return ReadMember(house, "animals", [](const Json& a) { return ReadArray(a, ReadAnimal); });
    });
}

TEST(JsonReaders, NestedReadersNameTheBadValuesLocation) {
    auto good = ReadHouse(Parsed(R"({"house":{"animals":[{"name":"a"},{"name":"b","age":2,"size":0.5}]}})"));
    ASSERT_TRUE(good) << good.error().detail;
    ASSERT_EQ(good->size(), 2u);
    EXPECT_EQ((*good)[1].age, 2);
    EXPECT_EQ((*good)[1].size, 0.5f);
    // The first animal gives no size, so it gets ReadAnimal's default.
    EXPECT_EQ((*good)[0].size, 1.0f);

    struct Case {
        const char* text;
        const char* error;
    };
    // The cases move the fault outwards, from a member of the second animal up to the root, and
    // the path gets shorter with each level.
    for (auto [text, error] : {
             Case{R"({"house":{"animals":[{"name":"a"},{"name":"b","age":1.5}]}})",
                  "$.house.animals[1].age: expected a 32-bit integer, got 1.5"},
             Case{R"({"house":{"animals":[{"age":1}]}})", "$.house.animals[0].name: missing"},
             Case{R"({"house":{"animals":[7]}})", "$.house.animals[0]: expected an object, got 7"},
             Case{R"({"house":{"animals":{}}})", "$.house.animals: expected an array, got {}"},
             Case{R"({"house":[]})", "$.house: expected an object, got []"},
             Case{R"({})", "$.house: missing"},
         }) {
        auto result = ReadHouse(Parsed(text));
        ASSERT_FALSE(result) << text;
        // Compares code and text together, so a missing member must be Corrupted just like a value
        // of the wrong type.
        EXPECT_EQ(result.error(), (core::Error{core::ErrorCode::Corrupted, error}));
    }
}

TEST(JsonReaders, AnErrorWithoutLocationFromACustomReaderGetsOne) {
    // Wraps ReadInt32 with a rule of its own. A failed read is passed on as it is, while its own
    // error has no "$" path.
    auto positive = [](const Json& v) -> core::Result<std::int32_t> {
        auto n = ReadInt32(v);
        if (n && *n <= 0) return core::Fail(core::ErrorCode::InvalidArgument, "not positive");
        return n;
    };
    // Element 0 is 1 and passes; element 1 is 0 and fails. ReadArray adds the location but keeps
    // the custom code InvalidArgument.
    EXPECT_EQ(ReadArray(Parsed("[1,0]"), positive).error(),
              (core::Error{core::ErrorCode::InvalidArgument, "$[1]: not positive"}));
}

TEST(JsonReaders, LongValuesAreShortenedInErrors) {
    // The value alone has 1000 characters, so staying under 100 for the whole message means that
    // the quoted value was cut.
    auto result = ReadInt32(Json(std::string(1000, 'x')));
    ASSERT_FALSE(result);
    EXPECT_LT(result.error().detail.size(), 100u);
}

TEST(JsonReaders, OutOfRangeNumbersAreRefusedAsCorruptedWithTheirPath) {
    // These numbers would look plausible if they were merely cast: 4294967296 is 2^32 and
    // truncates to 0 in 32 bits, and 18446744073709551615 becomes -1 as a signed 64-bit integer.
    Json object = Parsed(R"({"egg":{"size":1e300,"age":4294967296,"ticks":18446744073709551615,"mass":1e300}})");
    struct Case {
        const char* key;
        // The readers in the table yield float, int32 and int64; a common Status return type lets
        // one table hold them all.
        std::function<core::Status(const Json&)> read;
        const char* detailStart;
    };
    // Adapts a reader of any type to Status by dropping the value and keeping the error. It enters
    // "egg" through ReadMember, which puts ".egg" into the expected paths.
    auto as = [](auto reader) {
        return [reader](const Json& egg) -> core::Status {
            auto read = ReadMember(egg, "egg", [&](const Json& e) { return reader(e); });
            if (!read) return core::Fail(read.error());
            return {};
        };
    };
    for (const auto& [key, read, detailStart] : {
             Case{"size", as([](const Json& e) { return ReadMember(e, "size", ReadFloat); }),
                  "$.egg.size: expected a 32-bit float"},
             Case{"age", as([](const Json& e) { return ReadMember(e, "age", ReadInt32); }),
                  "$.egg.age: expected a 32-bit integer"},
             Case{"ticks", as([](const Json& e) { return ReadMember(e, "ticks", ReadInt64); }),
                  "$.egg.ticks: expected a 64-bit integer"},
         }) {
        auto result = read(object);
        ASSERT_FALSE(result) << key;
        EXPECT_EQ(result.error().code, core::ErrorCode::Corrupted) << key;
        EXPECT_TRUE(result.error().detail.starts_with(detailStart)) << result.error().detail;
    }
    // The same 1e300 that ReadFloat refuses as "size" is in range for a double.
    auto mass = ReadMember(object["egg"], "mass", ReadDouble);
    ASSERT_TRUE(mass) << mass.error();
    EXPECT_EQ(*mass, 1e300);
}

TEST(JsonReaders, DoublesAndMembersThatMayBeAbsent) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Integers are accepted here, even one that must round: 18446744073709551615 becomes 2^64. The
    // subnormal 1e-320 must survive and not turn into 0.
    for (auto [text, expected] :
         {Case{"0.1", 0.1}, Case{"-7", -7.0}, Case{"18446744073709551615", 18446744073709551615.0},
          Case{"1e-320", 1e-320}, Case{"\"1\"", std::nullopt}, Case{"null", std::nullopt},
          Case{"true", std::nullopt}}) {
        auto result = ReadDouble(Parsed(text));
        if (expected) {
            ASSERT_TRUE(result) << text << ": " << result.error();
            EXPECT_EQ(*result, *expected) << text;
        } else {
            ASSERT_FALSE(result) << text;
            EXPECT_EQ(result.error().code, core::ErrorCode::Corrupted);
        }
    }

    Json object = Parsed(R"({"speed":2.5,"name":7})");
    // Without a default the result holds an optional, which keeps three outcomes apart: a value,
    // an absent member (success, but empty) and a present member of the wrong type (an error).
    auto speed = ReadOptionalMember(object, "speed", ReadDouble);
    ASSERT_TRUE(speed) << speed.error();
    EXPECT_EQ(*speed, std::optional<double>(2.5));
    auto absent = ReadOptionalMember(object, "weight", ReadDouble);
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->has_value());
    auto wrong = ReadOptionalMember(object, "name", ReadString);
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().detail, "$.name: expected a string, got 7");
}

}  // namespace
}  // namespace platform::json
