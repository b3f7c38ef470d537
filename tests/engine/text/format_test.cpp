/*
 * Checks how numbers are written in each style and how places in a pattern are filled. Patterns
 * that make no sense are expected back as text, not as an error.
 */
#include "engine/text/format.h"

#include <limits>

#include <gtest/gtest.h>

namespace crystalhold {
namespace {

TEST(Format, WritesNumbersInEveryStyle) {
    const struct {
        FormatArgument value;
        const char* style;
        const char* expected;
    } cases[] = {
        {0, "", "0"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {0.0f, "", "0"},
        {0.1f + 0.2f, "", "0.3"},
        {0.15f * 100, "", "15"},
        {1.0f / 3, "", "0.3333333"},
        {0.0001234567f, "", "0.0001234567"},
        {0.00001f, "", "1E-05"},
        {12345678.0f, "", "1.234568E+07"},
        {std::numeric_limits<float>::infinity(), "F0", "Infinity"},
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {1234, "D3", "1234"},
        {5, "00", "05"},
        {2.5f, "F0", "3"},
        {99.5f, "F0", "100"},
        {-0.2f, "F0", "0"},
        {0.006, "F1", "0.0"},
        {0.06, "F1", "0.1"},
        {1234567, "N0", "1,234,567"},
        {999, "N0", "999"},
        {0.45f, "P0", "45%"},
        {0.145f, "P0", "15%"},
        {0, "P0", "0%"},
        {1.5f, "0.##", "1.5"},
        {1.999f, "0.##", "2"},
        {0.125f, "0.#%", "12.5%"},
        {0.2f, "+0.0#%", "+20.0%"},
        {1.5f, "?", "1.5"},
    };
    for (const auto& [value, style, expected] : cases) EXPECT_EQ(ToText(value, style), expected) << style;
}

TEST(Format, FillsPlacesAndUnescapesBraces) {
    EXPECT_EQ(Format("{1}/{0:D3}/{1}", 7, std::string("탑")), "탑/007/탑");
    // A filled-in text is not searched for places again, so the argument "{0}" appears as it is.
    EXPECT_EQ(Format("{{0}} {{{0}}}", "{0}"), "{0} {{0}}");
}

TEST(Format, ShowsMalformedPlacesAsWritten) {
    for (const char* pattern : {"{", "}", "{}", "{0", "{x}", "{-1}", "{1}", "{99999999999999999999}", "a{0:"}) {
        EXPECT_EQ(Format(pattern, 5), pattern);
    }
    // Just the stray brace stays as written; the valid place after it is still filled.
    EXPECT_EQ(Format("{oops {0}", 5), "{oops 5");
    EXPECT_EQ(Format("{0}"), "{0}");
}

}  // namespace
}  // namespace crystalhold
