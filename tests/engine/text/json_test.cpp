/*
 * Checks reading JSON into a structure, what is refused, and writing. Read parses a text and
 * converts it through from_json, which the JSON library finds by the type of its argument.
 */
#include "engine/text/json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/text/date_time.h"

namespace crystalhold {
namespace {

enum class Colour { Red, Green };

// The initial values are what a member keeps when the text does not mention it.
struct Record {
    int count = 3;
    float rate = 0;
    Colour colour = Colour::Red;
    DateTime at;
    std::optional<std::string> note = "none";
    std::vector<std::shared_ptr<Record>> children;
};

void from_json(const Json& json, Record& record) {
    ReadMember(json, "count", record.count);
    ReadMember(json, "rate", record.rate);
    ReadMember(json, "colour", record.colour);
    ReadMember(json, "at", record.at);
    ReadMember(json, "note", record.note);
    ReadMember(json, "children", record.children);
}

Record Read(std::string_view text) {
    return ParseJson(text).get<Record>();
}

TEST(Json, ReadsKnownMembersAndKeepsTheDefaultsOfAbsentOnes) {
    // RATE shows that case does not matter in names. A null empties the optional note instead of
    // leaving "none", and the unknown member is passed over.
    const Record record =
        Read(R"({"RATE":2,"colour":1,"at":"2024-03-05T00:00:00Z","note":null,"children":[{"count":-4}],"other":1})");
    EXPECT_EQ(record.count, 3);
    EXPECT_EQ(record.rate, 2);
    EXPECT_EQ(record.colour, Colour::Green);
    EXPECT_EQ(Json(record.at), "2024-03-05T00:00:00Z");
    EXPECT_FALSE(record.note);
    EXPECT_EQ(record.children.at(0)->count, -4);
}

TEST(Json, RefusesWhatDoesNotFit) {
    // 2147483648 is one more than an int holds, and 1e39 fits a double but not a float.
    for (const char* text : {"", "null", "[]", "{\"note\":\"\xff\"}", R"({"count":2147483648})", R"({"count":1.5})",
                             R"({"count":18446744073709551615})", R"({"count":1e999})", R"({"count":null})",
                             R"({"rate":1e39})", R"({"at":"noon"})", R"({"children":{}})", R"({"children":[null]})"}) {
        EXPECT_THROW(Read(text), JsonError) << text;
    }
}

TEST(Json, RefusesDeepNestingButNotBracketsInTexts) {
    const std::string opening(100'000, '[');
    // The text is balanced, so depth alone is the reason to refuse it. The escaped backslash must
    // not hide the quote that closes the first text.
    EXPECT_THROW(ParseJson(R"(["\\",)" + opening + std::string(100'001, ']')), JsonError);
    // Here the quote is escaped, so the brackets belong to the text and do not count as nesting.
    EXPECT_EQ(ParseJson(R"("\")" + opening + '"'), '"' + opening);
}

TEST(Json, WritesMembersInOrderWhateverTheTextsHold) {
    EXPECT_EQ(WriteJson({{"z", "탑\xff"}, {"a", nullptr}}), "{\"z\":\"탑\uFFFD\",\"a\":null}");
}

}  // namespace
}  // namespace crystalhold
