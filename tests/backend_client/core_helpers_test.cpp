/*
 * Pins down the small helpers for time, text, random draws, geometry and scene objects, mostly
 * through worked values. Results that depend on the device are fixed first, by a scoped time zone
 * or the platform's language. Delayed calls and pointer checks run on the simulated engine's
 * frames.
 */
#include <array>

#include "backend_client/core/kv_extension.h"
#include "backend_client/core/kv_helper.h"
#include "engine/core/time.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"
#include "support/scoped_time_zone.h"

namespace Korvane::PelGameV2::Core {
namespace {

using crystalhold::SpriteRenderer;
using enum DayOfWeek;
using CoreHelpersTest = crystalhold::EngineTest;

TEST_F(CoreHelpersTest, HoursMoveByTheWholeHoursOfTheDevicesOffset) {
    // In this notation the sign is reversed: KST-9 lies nine hours ahead of UTC.
    const crystalhold::ScopedTimeZone ahead("KST-9");
    // 23 + 9 = 32, which wraps to 8.
    EXPECT_EQ(KvHelper::GetLocalHour(23), 8);
    // 15 + 9 = 24 passes midnight, and the day wraps from the last of the week to the first.
    EXPECT_EQ(KvHelper::GetLocalWeekHour(Saturday, 15), std::pair(Sunday, 0));
    EXPECT_EQ(KvHelper::GetLocalWeekHour(Saturday, 14), std::pair(Saturday, 23));
    // Three and a half hours behind UTC. Only the three whole hours count: 2 - 3 = -1, which wraps
    // to 23 on the day before.
    const crystalhold::ScopedTimeZone behind("NST3:30");
    EXPECT_EQ(KvHelper::GetLocalHour(2), 23);
    EXPECT_EQ(KvHelper::GetLocalWeekHour(Sunday, 2), std::pair(Saturday, 23));
}

TEST_F(CoreHelpersTest, WeeksAreCountedFromTheNextTargetDay) {
    // The same day never gives 0: with no week added the answer is already 7. From Wednesday the
    // next Monday is 5 days off, and one week more makes 12.
    EXPECT_EQ(KvHelper::NextWeekToDayIndex(Monday, Monday, 0), 7);
    EXPECT_EQ(KvHelper::NextWeekToDayIndex(Monday, Monday, 1), 7);
    EXPECT_EQ(KvHelper::NextWeekToDayIndex(Wednesday, Monday, 1), 12);

    const DateTime tuesday = KvHelper::GetDateTimeByIsoString("2024-03-05T18:00:00Z");
    EXPECT_EQ(KvHelper::GetYmd(tuesday), 20240305);
    // Friday is three days after this Tuesday, and the time of day is dropped.
    EXPECT_EQ(KvExtension::ToIsoString(KvHelper::AddDayTargetWeek(tuesday, Friday, 0)), "2024-03-08T00:00:00.0000000");
    // The first of January 1970 was itself a Thursday, but the count starts at the next one, the
    // 8th. The 14th is six days on and still week 0, and the 15th is seven days on and week 1. The
    // 2nd lies before the start and gives 0, not -1.
    EXPECT_EQ(KvHelper::GlobalWeekIndex(DateTime(1970, 1, 14, 23), Thursday), 0);
    EXPECT_EQ(KvHelper::GlobalWeekIndex(DateTime(1970, 1, 15), Thursday), 1);
    EXPECT_EQ(KvHelper::GlobalWeekIndex(DateTime(1970, 1, 2), Thursday), 0);
}

TEST_F(CoreHelpersTest, DurationsShowTheirLargestUnits) {
    // A unit of zero is left out, as in one whole day. Parts of a second round down, so 59.9 gives
    // 59 and -0.5 gives -1.
    for (const auto& [seconds, text] :
         {std::pair{86400.0, "1일"}, {5400, "1시간 30분"}, {61, "1분 1초"}, {59.9, "59초"}, {-0.5, "-1초"}}) {
        EXPECT_EQ(KvHelper::GetTimeSpanString(TimeSpan::FromSeconds(seconds)), text);
    }
}

TEST_F(CoreHelpersTest, TimeTagsAreRewrittenAllOrNotAtAll) {
    const crystalhold::ScopedTimeZone zone("KST-9");
    const auto convert = [](const std::string& text) {
        return KvHelper::GetIsoStringTagConvertedContent(text, "{0}@{1}");
    };
    // The number before the first underscore picks the form. 0 is an hour: 23 becomes 8. 1 is a
    // day and an hour: Saturday 20 becomes Sunday 5, put into the given pattern. 2 is a full time:
    // 03:07 becomes 12:07. An unknown form such as 3 is left as it stands, and a tag with an
    // attribute is still read.
    const std::string good =
        "<isoTime>0_23</isoTime> <isoTime x>1_6_20</isoTime> <isoTime>0_23</isoTime> "
        "<isoTime>2_2024-03-05T03:07:08</isoTime> <isoTime>3_1</isoTime>";
    EXPECT_EQ(convert(good), "8 Sunday@5 8 3/5/2024 12:07:08 PM <isoTime>3_1</isoTime>");
    platform().device.language = crystalhold::SystemLanguage::Korean;
    EXPECT_EQ(convert(good), "8 일요일@5 8 2024-03-05 오후 12:07:08 <isoTime>3_1</isoTime>");

    // One tag that cannot be read leaves the whole text as it was, even the good tags before it.
    // Each of the six texts logs one error.
    for (const std::string inner : {"", "0", "0_x", "1_2", "1_9_0", "2_noon"}) {
        const std::string text = good + "<isoTime>" + inner + "</isoTime>";
        EXPECT_EQ(convert(text), text);
    }
    EXPECT_EQ(log().errors.size(), 6);
}

TEST_F(CoreHelpersTest, NicknamesHoldOnlyWhatTheirConditionAllows) {
    // One mark for each condition in order, and one for a value past the last.
    const std::pair<const char*, const char*> cases[] = {
        {"123", "x--xx-x-"},    {"abc", "-x-xxxx-"},   {"가힣", "--x-xxx-"},  {"a1", "---xx-x-"}, {"a가", "----xxx-"},
        {"塔あア", "------x-"}, {"abc\n", "--------"}, {"a\xff", "--------"}, {"", "--------"}};
    // For example, "123" meets conditions 0, 3, 4 and 6. A closing line break or a byte that is
    // not UTF-8 fails them all, and so does any nickname under the value 7.
    for (const auto& [nickname, expected] : cases) {
        std::string passed;
        for (int type = 0; type < 8; ++type) {
            passed += KvHelper::CheckNicknameCondition(KvHelper::RegexCondition{type}, nickname) ? 'x' : '-';
        }
        EXPECT_EQ(passed, expected) << nickname;
    }
    EXPECT_TRUE(KvHelper::CheckingText("1힣"));
    EXPECT_FALSE(KvHelper::CheckingText("12 é!"));
    // True means here that a special character was found. The underscore, hyphen, dot and square
    // brackets do not count as special.
    EXPECT_TRUE(KvHelper::CheckingSpecialText("a\\b"));
    EXPECT_FALSE(KvHelper::CheckingSpecialText("a_b-c.[탑]"));
}

TEST_F(CoreHelpersTest, ListsAndColoursBecomeText) {
    EXPECT_EQ(KvHelper::ToArrayString(std::vector<int>{}), "[]");
    EXPECT_EQ(KvHelper::ToArrayString(std::array{1.5f, 0.1f}), "[1.5, 0.1]");
    // Channels are limited to 0 to 1 before scaling, so 2 gives FF and -1 gives 00. Halves round
    // to the even number: 2.5 becomes 02 and 127.5 becomes 128, which is 80.
    EXPECT_EQ(KvHelper::ColorString("a", {2, -1, 2.5f / 255, 0.5f}), "<color=#FF000280>a</color>");
}

TEST_F(CoreHelpersTest, DrawsFollowCumulativeWeights) {
    std::array<int, 3> counts{};
    // The weights are running totals, so the last one, 4, is the whole. Index 0 owns one quarter,
    // about 1000 of 4000 draws, index 1 adds nothing to the total before it and is never drawn,
    // and index 2 owns the rest.
    for (int draw = 0; draw < 4000; ++draw) ++counts.at(KvHelper::GetRandomIndex(std::array{1.0f, 1.0f, 4.0f}));
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_EQ(counts[1], 0);
    EXPECT_THROW(KvHelper::GetRandomIndex({}), std::out_of_range);
    // A total of zero leaves nothing to draw from, and is told apart from an empty list.
    EXPECT_THROW(KvHelper::GetRandomIndex(std::array{0.0f}), std::invalid_argument);
}

TEST_F(CoreHelpersTest, PushAfterWaitsInGameTimeAndCanBeCancelled) {
    const auto kept = std::make_shared<crystalhold::CancellationSource>();
    const auto cancelled = std::make_shared<crystalhold::CancellationSource>();
    int calls = 0;
    for (const auto& source : {kept, cancelled, {}}) KvHelper::PushAfter(1000, [&] { ++calls; }, source);
    KvHelper::PushAfter(0, nullptr, kept);
    expectedUnobservedErrors = 1;
    // Cancelled after the push, so this ends a wait that has already begun.
    cancelled->Cancel();

    // At half speed the 1000 milliseconds take two real seconds: 1.9 gives 0.95 of game time, and
    // 0.2 more gives 1.05.
    crystalhold::Time::SetTimeScale(0.5f);
    RunFor(1.9f);
    EXPECT_EQ(calls, 0);
    RunFor(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoreHelpersTest, CurvesAndOutlines) {
    // At a quarter of the way the three points weigh 9/16, 6/16 and 1/16: x = 9 + 0 + 1 and y = 0
    // + 6 + 1. For the cubic curve below, the weights are 27, 27, 9 and 1 of 64.
    EXPECT_EQ(KvHelper::GetCalculateBezierPoint(0.25f, {16, 0}, {0, 16}, {16, 16}), Vec2(10, 7));
    EXPECT_EQ(KvHelper::GetCalculateBezierPoint3(0.25f, {64, 0}, {0, 64}, {64, 0}, {0, 64}), Vec2(36, 28));
    // Positive angles turn counterclockwise. The tolerance allows for the rounding of sine and
    // cosine.
    EXPECT_LT(glm::distance(KvHelper::Rotate({2, 1}, 90), Vec2(-1, 2)), 1e-5);

    // An L, with a corner given twice.
    std::vector<const Transform*> outline;
    GameObject& root = GameObject::Create("Outline");
    for (const Vec2& corner : {Vec2{0, 0}, {4, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}) {
        outline.push_back(&root.AddChild("Corner", corner).transform());
    }
    EXPECT_TRUE(KvHelper::IsInside(outline, {1, 2}));
    // This point lies in the notch of the L, inside its bounding box but outside the outline.
    EXPECT_FALSE(KvHelper::IsInside(outline, {3, 3}));
    // The points (3, 2) and (2, 3) are equally near, and the edge that comes first in the outline
    // wins.
    EXPECT_EQ(KvHelper::GetIntersectPoint({3, 3}, outline), Vec2(3, 2));
    EXPECT_EQ(KvHelper::GetIntersectPoint({-1, 1}, outline), Vec2(0, 1));
    EXPECT_EQ(KvHelper::GetIntersectPoint({6, -1}, outline), Vec2(4, 0));
    // Without an outline the point itself comes back.
    EXPECT_EQ(KvHelper::GetIntersectPoint({6, -1}, {}), Vec2(6, -1));
}

TEST_F(CoreHelpersTest, OnlyARecursiveSearchSeesTheRootAndSkipsInactiveObjects) {
    GameObject& root = GameObject::Create("Root");
    GameObject& bare = root.AddChild("Icon");
    GameObject& hidden = root.AddChild("Icon");
    auto& hiddenSprite = KvHelper::GetOrAddComponent<SpriteRenderer>(hidden);
    hidden.SetActive(false);
    auto& deepSprite = root.AddChild("Frame").AddChild("Icon").Add<SpriteRenderer>();

    EXPECT_EQ(&KvExtension::GetOrAddComponent<SpriteRenderer>(hidden), &hiddenSprite);
    // The first child of this name has no sprite and is passed over. The second is taken although
    // it is inactive.
    EXPECT_EQ(KvHelper::FindChild<SpriteRenderer>(&root, "Icon", false), &hiddenSprite);
    // The recursive search skips the inactive object and finds the sprite one level deeper.
    EXPECT_EQ(KvHelper::FindChild<SpriteRenderer>(&root, "Icon", true), &deepSprite);
    // The name fits an object, but without the component it is no match.
    EXPECT_EQ(KvHelper::FindChild<SpriteRenderer>(&root, "Frame", true), nullptr);
    EXPECT_EQ(KvHelper::FindChild(&root, "", false), &bare);
    EXPECT_EQ(KvHelper::FindChild(&root, "", true), &root);
    EXPECT_EQ(KvHelper::FindChild(nullptr), nullptr);
}

TEST_F(CoreHelpersTest, SpritesAndShadersComeFromTheEngine) {
    const crystalhold::Texture texture({64, 32}, {});
    const crystalhold::Sprite sprite = KvHelper::TextureToSprite(texture, {{16, 8}, {48, 24}}, {0.25f, 1});
    // The cut runs from 16 to 48 of 64 and from 8 to 24 of 32, so both axes go from 0.25 to 0.75.
    EXPECT_EQ(sprite.uv, (crystalhold::Rect{{0.25f, 0.25f}, {0.75f, 0.75f}}));
    // The cut measures 32 by 16. A pivot a quarter across and at the top puts 8 to its left, 24 to
    // its right and all 16 below.
    EXPECT_EQ(sprite.bounds, (crystalhold::Rect{{-8, -16}, {24, 0}}));

    // Bears the name of one of the engine's shaders but is a different object. ReAssignShader must
    // swap it for the engine's own, on inactive children too.
    const crystalhold::Shader stale{.name = "Sprites/Blink"};
    GameObject& root = GameObject::Create("Root");
    root.Add<SpriteRenderer>();
    auto& renderer = root.AddChild("Hidden").Add<SpriteRenderer>();
    renderer.object().SetActive(false);
    renderer.sharedMaterial = std::make_shared<crystalhold::Material>(crystalhold::Material{&stale});
    KvHelper::ReAssignShader(root);
    EXPECT_TRUE(renderer.sharedMaterial->shader->readsBlink);
}

TEST_F(CoreHelpersTest, ThePointerIsOverTheInterfaceOnlyWhereItCatchesTouches) {
    crystalhold::Widget::ScreenCanvas(GameObject::Create("Root"), "Screen").Child("Bar").Bottom(200).BlockPointer();
    RunFrames();
    // The bar fills the lowest 200 of the screen, and heights count from the bottom: 100 is on it
    // and 900 is above it.
    EXPECT_TRUE(KvHelper::IsPointerOverUIObject({500, 100}));
    EXPECT_FALSE(KvHelper::IsPointerOverUIObject({500, 900}));
}

}  // namespace
}  // namespace Korvane::PelGameV2::Core
