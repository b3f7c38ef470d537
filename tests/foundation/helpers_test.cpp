/*
 * Pins down the edge cases of the small helpers for weighted picks, parsing, plane geometry and
 * colours, mostly by calling them directly and comparing exact results. The random tests also use
 * the shared generator and the log.
 */
#include <array>

#include "engine/core/game_object.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/helper.h"
#include "foundation/helpers/random_util.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, WhatTheWeightsLackFallsToTheFirstItem) {
    std::array<int, 3> picks{};
    for (int draw = 0; draw < 2000; ++draw)
        ++picks[RandomUtil::SelectOneByProb(std::array{0, 1, 2}, std::array{0.1f, 0.3f})];

    // The weights add up to 0.4, and the missing 0.6 goes to item 0: 0.1 + 0.6 = 0.7 of 2000 is
    // 1400. The margin of 80 is nearly four standard deviations.
    EXPECT_NEAR(picks[0], 1400, 80);
    EXPECT_EQ(picks[2], 0);
    EXPECT_EQ(Count("random error"), 2000);
}

TEST_F(HelpersTest, AnEmptyListGivesNothingAndDrawsNothing) {
    // A copy of the generator's state: if the empty pick had drawn a number, the next bits would
    // differ.
    Random untouched = Random::shared();
    EXPECT_EQ(RandomUtil::SelectOne(std::vector<int*>()), nullptr);
    EXPECT_EQ(Random::shared().NextBits(), untouched.NextBits());
}

TEST_F(HelpersTest, OnlyAWholeTextParses) {
    EXPECT_EQ(Extensions::ParseToInt(" +12 "), 12);
    EXPECT_EQ(Extensions::ParseToFloat("-1.5e2"), -150);
    // The last text is a whole number but exceeds the int maximum of 2147483647, so it too gives
    // the fallback.
    for (const char* text : {"12x", "", "+-1", "1.5", "3000000000"})
        EXPECT_EQ(Extensions::ParseToInt(text, 5), 5) << text;
    EXPECT_EQ(Extensions::ParseToFloat("1,5", 7), 7);
    EXPECT_THROW(Extensions::ParseToDouble("nan"), std::invalid_argument);
    EXPECT_EQ(Extensions::ParseToDateTime("soon"), DateTime());
}

TEST_F(HelpersTest, Geometry) {
    std::vector<const Transform*> square;
    GameObject& root = GameObject::Create("Square");
    for (const Vec2& corner : {Vec2(0, 0), Vec2(2, 0), Vec2(2, 2), Vec2(0, 2)}) {
        square.push_back(&root.AddChild("Corner", corner).transform());
    }
    EXPECT_TRUE(Helper::IsInside(square, {1, 1}));
    EXPECT_FALSE(Helper::IsInside(square, {3, 1}));
    EXPECT_EQ(Helper::GetIntersectPoint({-1, 1}, square), Vec2(0, 1));
    EXPECT_EQ(Helper::GetIntersectPoint({5, 5}, square), Vec2(2, 2));
    EXPECT_EQ(Helper::GetIntersectPoint({1, 1}, {1, 1}, {4, 4}), Vec2(1, 1));
    // Halfway along, the weights are 0.25, 0.5 and 0.25, which gives (0.5 + 0.5, 2) = (1, 2).
    EXPECT_EQ(Helper::CalculateBezierPoint(0.5f, {0, 0}, {1, 4}, {2, 0}), Vec2(1, 2));
}

TEST_F(HelpersTest, Colours) {
    // Digits that aren't hexadecimal read as zero, while a text that is too short gives clear.
    EXPECT_EQ(Helper::StrToColor("Ff80zz"), Color::Hex(0xFF8000));
    EXPECT_EQ(Helper::StrToColor("FF80"), colors::clear);
    // 0.5 * 255 is 127.5: this function cuts it to 7F, the next rounds it to 80 and also clamps
    // the 2 to FF.
    EXPECT_EQ(Helper::ColorToStr({1, 0.5f, 0, 1}), "FF7F00FF");
    EXPECT_EQ(Helper::ColorString("hot", {2, 0.5f, 0, 1}), "<color=#FF8000FF>hot</color>");
}

}  // namespace

}  // namespace crystalhold
