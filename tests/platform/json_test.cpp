/*
 * Checks the text layer beneath the readers: Parse, which returns errors as values, Write, and
 * FloatValue, which prepares a float for writing. Most tests go through text and back, comparing
 * exact text in one direction and exact integers or bits in the other. Member order, integer width
 * and the difference between whole and floating-point numbers must all survive the trip. ReadFloat
 * closes the loop for the float tests.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/json/json_readers.h"

namespace platform::json {
namespace {

TEST(JsonParse, ReportsErrorsAsValues) {
    // Besides broken syntax, this covers empty input, trailing commas, which JSON does not allow,
    // and "1 2", where a second value follows a complete one.
    for (const char* text : {"", "{", "[1,]", "{\"a\":1,}", "tru", "{\"a\" 1}", "1 2", "\"unterminated"}) {
        auto parsed = Parse(text);
        EXPECT_FALSE(parsed) << text;
        EXPECT_FALSE(parsed.error().detail.empty()) << text;
    }
}

TEST(JsonParse, RejectsDeepNestingButAcceptsTheLimit) {
    // nested(3) gives "[[[]]]".
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Parse(nested(kMaxDepth)));
    auto tooDeep = Parse(nested(kMaxDepth + 1));
    ASSERT_FALSE(tooDeep);
    // The word shows that the depth limit refused the text and not some syntax error.
    EXPECT_NE(tooDeep.error().detail.find("deeper"), std::string::npos) << tooDeep.error().detail;
    // Far deeper than any stack would survive if parsing or cleanup recursed.
    EXPECT_FALSE(Parse(nested(1'000'000)));
}

TEST(JsonParse, KeepsMemberOrderAsWritten) {
    // The keys are not in alphabetical order at either level, so a sorting container would change
    // the text.
    const std::string text = R"({"zebra":1,"apple":{"y":true,"b":null,"m":[]},"mango":"x"})";
    auto parsed = Parse(text);
    ASSERT_TRUE(parsed) << parsed.error().detail;
    EXPECT_EQ(Write(*parsed), text);

    Json built;
    // The first use of [] turns the null value into an object; new keys are then added at the end.
    built["z"] = 1;
    built["a"] = 2;
    built["m"] = 3;
    EXPECT_EQ(Write(built), R"({"z":1,"a":2,"m":3})");
}

TEST(JsonParse, BigIntegersStayExactIntegers) {
    struct Case {
        const char* text;
        bool isUnsigned;
    };
    // A non-negative integer is stored as unsigned even when it would fit a signed type; only the
    // negative ones are signed. Code that checks the kind of a number must expect both.
    for (auto [text, isUnsigned] : {Case{"637000000000000000", true}, Case{"637134567890123457", true},
                                    Case{"9223372036854775807", true}, Case{"-9223372036854775808", false},
                                    Case{"18446744073709551615", true}, Case{"-637134567890123457", false}}) {
        auto parsed = Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_TRUE(parsed->is_number_integer()) << text;
        EXPECT_FALSE(parsed->is_number_float()) << text;
        EXPECT_EQ(parsed->is_number_unsigned(), isUnsigned) << text;
        EXPECT_EQ(Write(*parsed), text);
    }
    // Beyond 64 bits there is no exact integer left; it becomes a double, which the int64 reader refuses.
    auto huge = Parse("18446744073709551616");
    ASSERT_TRUE(huge);
    EXPECT_TRUE(huge->is_number_float());
}

TEST(JsonWrite, IsCompactAndEscapesStrings) {
    // A braced list whose elements are all pairs starting with a string becomes an object; the
    // inner list of mixed values becomes an array.
    Json value = {{"text", "quote \" backslash \\ newline \n tab \t unicode \xc3\xa9 \xe2\x82\xac"},
                  {"list", {1, 2.5, false, nullptr}}};
    std::string text = Write(value);
    EXPECT_EQ(text.find(' ', text.find(']')), std::string::npos);
    EXPECT_EQ(text, R"({"text":"quote \" backslash \\ newline \n tab \t unicode é €","list":[1,2.5,false,null]})");
    auto back = Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, value);
}

TEST(JsonWrite, DoublesUseShortestRoundTripDigitsAndStayFloatingPoint) {
    struct Case {
        double value;
        const char* text;
    };
    // 3.0 keeps its ".0", since a plain "3" would parse back as an integer. 0.30000000000000004
    // needs all 17 digits to differ from 0.3.
    for (auto [value, text] :
         {Case{0.1, "0.1"}, Case{2.5, "2.5"}, Case{3.0, "3.0"}, Case{-0.0, "-0.0"}, Case{1e21, "1e+21"},
          Case{1.5e-7, "1.5e-07"}, Case{0.30000000000000004, "0.30000000000000004"}}) {
        EXPECT_EQ(Write(Json(value)), text);
        auto back = Parse(text);
        ASSERT_TRUE(back) << text;
        EXPECT_TRUE(back->is_number_float()) << text;
        // Compares bits because -0.0 == 0.0 would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back->get<double>()), std::bit_cast<std::uint64_t>(value)) << text;
    }
    // JSON has no form for NaN or infinity, so both become null and can't be read back as numbers.
    EXPECT_EQ(Write(Json(std::numeric_limits<double>::quiet_NaN())), "null");
    EXPECT_EQ(Write(Json(std::numeric_limits<double>::infinity())), "null");
}

TEST(JsonWrite, ReplacesInvalidUtf8InsteadOfThrowing) {
    // The literal is split because "\xffb" would be read as one longer hex escape. The bad byte
    // becomes ef bf bd, the UTF-8 form of the replacement character U+FFFD.
    EXPECT_EQ(Write(Json("a\xff"
                         "b")),
              "\"a\xef\xbf\xbd"
              "b\"");
}

TEST(JsonFloat, WritesTheFloatsOwnShortestDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Widened to a double, 0.1f is about 0.10000000149, and writing that would give many needless
    // digits. FloatValue must lead to the shortest text that still identifies the float.
    for (auto [value, text] :
         {Case{0.1f, "0.1"}, Case{1.0f / 3.0f, "0.33333334"}, Case{16777216.0f, "16777216.0"},
          Case{3.4028235e38f, "3.4028235e+38"}, Case{1e-45f, "1e-45"}, Case{-2.75f, "-2.75"}, Case{0.0f, "0.0"}}) {
        EXPECT_EQ(Write(FloatValue(value)), text);
    }
}

// Through text and back must give the identical bits, for normal, subnormal and extreme floats.
TEST(JsonFloat, RoundTripsExactlyThroughText) {
    // Returns an AssertionResult instead of asserting, so that the loops below can count failures
    // and stop early.
    auto roundTrip = [](float value) {
        std::string text = Write(FloatValue(value));
        auto parsed = Parse(text);
        if (!parsed) return ::testing::AssertionFailure() << text << " did not parse";
        auto back = ReadFloat(*parsed);
        if (!back) return ::testing::AssertionFailure() << text << ": " << back.error().detail;
        if (std::bit_cast<std::uint32_t>(*back) != std::bit_cast<std::uint32_t>(value)) {
            return ::testing::AssertionFailure() << text << " read back as " << *back;
        }
        // Nine significant digits always identify a float, so the shortest form is never longer
        // (allowing for the ".0" that marks a whole number); the double's expansion usually is.
        char nineDigits[32];
        std::snprintf(nineDigits, sizeof nineDigits, "%.9g", static_cast<double>(value));
        // The 2 allows for ".0": 16777216 has 8 characters with %.9g but 10 as "16777216.0".
        if (text.size() > std::strlen(nineDigits) + 2) {
            return ::testing::AssertionFailure() << text << " is longer than " << nineDigits;
        }
        return ::testing::AssertionSuccess();
    };

    for (float special : {std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(), std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::epsilon(), -0.0f, 1.0f, 0.1f, 0.2f, 0.7f}) {
        EXPECT_TRUE(roundTrip(special));
    }
    // The fixed seed makes every run test the same values, so a failure can be repeated.
    std::mt19937 random(20240611);
    int failures = 0;
    for (int i = 0; i < 200'000 && failures < 5; ++i) {
        // Random bits, not random numbers, spread the samples over all exponents, including very
        // small and very large floats.
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Infinity and NaN are skipped because they have no JSON number to return from.
        if (!std::isfinite(value)) continue;
        auto result = roundTrip(value);
        if (!result) ++failures;
        EXPECT_TRUE(result);
    }
    // Everyday magnitudes, densely: positions, scales, timers.
    for (float value = -1000.0f; value < 1000.0f && failures < 5; value += 0.0137f) {
        // About 146000 values in steps of 0.0137. The limit of five failures is shared with the
        // loop above, which keeps the output short if the conversion breaks.
        auto result = roundTrip(value);
        if (!result) ++failures;
        EXPECT_TRUE(result);
    }
}

}  // namespace
}  // namespace platform::json
