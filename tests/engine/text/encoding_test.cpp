/*
 * Checks Base64, digests and UTF-8 against fixed texts, both ways where there is a way back.
 */
#include <gtest/gtest.h>

#include "engine/text/base64.h"
#include "engine/text/digest.h"
#include "engine/text/utf8.h"

namespace crystalhold {
namespace {

TEST(Base64, RoundTripsEveryFillAndRefusesOtherTexts) {
    // One, two and three bytes need two, one and no fill signs. The last case holds a zero byte,
    // hence the explicit length, and yields both "+" and "/".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xfb\xff\0", 3), "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "====", "Z=g=", "Zm9!", " Zg="}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(EncodeBase64(Md5("abc")), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(EncodeBase64(Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(Utf8, RoundTripsAndReplacesBrokenSequences) {
    EXPECT_EQ(DecodeUtf8("aé탑😀"), U"aé탑😀");
    EXPECT_EQ(EncodeUtf8(U"aé탑😀"), "aé탑😀");
    // A stray continuation, a cut sequence, an overlong form, a surrogate and a value past the last character.
    for (const std::string broken : {"\x80", "\xED\x83", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // A broken sequence becomes a single replacement mark whatever its length, and must not
        // swallow the z behind it.
        EXPECT_EQ(DecodeUtf8(broken + "z" + broken), U"\uFFFDz\uFFFD");
    }
}

}  // namespace
}  // namespace crystalhold
