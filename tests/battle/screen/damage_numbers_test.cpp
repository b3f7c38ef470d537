/*
 * Checks the damage numbers without a battle: `Build` sets up the battle's number objects in an
 * empty scene with one motion, and `Show` asks the manager for a number at a fixed point. The
 * manager hands out a ring of `BitmapFont` objects, and the tests watch its first one through
 * `FirstText`, `FirstAlpha` and its transform. `Build` has to come before the other helpers, since
 * it sets both pointers they use.
 */
#include <string>

#include <gmock/gmock.h>

#include "battle/screen/bitmap_font.h"
#include "battle/screen/bitmap_font_manager.h"
#include "battle/screen/builders/panel_builders.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/world/sprite_renderer.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

constexpr Vec2 hit{2, 3};

class DamageNumbersTest : public EngineTest {
protected:
    /// The battle's own numbers, with one group and the given motion.
    void Build(FontAnimation motion) {
        const auto build = [this, motion](GameObject& root) {
            BuildDamageNumbers(root);
            manager = root.GetInChildren<BitmapFontManager>();
            manager->fontTypes[0].animation = motion;
            manager->fontTypes[0].size = 1;
            manager->groups = {&root.AddChild("Group")};
        };
        // A test may build again for another motion, and then the earlier numbers must go first.
        if (manager != nullptr) manager->object().Destroy();
        GameObject::Build("Scene", build);
        first = manager->object().GetInChildren<BitmapFont>();
    }

    // Group 0 is the single group `Build` made, and the default of -1 names none.
    void Show(double value, int group = -1) const {
        manager->CreateFont(hit, value, hit, EFontType::MonsterHitDamage, group);
    }

    /// What the ring's first number reads.
    std::string FirstText() const {
        // Turns sprites back into characters by their place among the font's pictures. `textSrs`
        // begins with the units, so each digit goes in front of the text: 1234 is read as 4, 34,
        // 234, 1234. Digits that are not live are left over from longer numbers and are skipped.
        const SpriteFrames& characters = manager->fontTypes[0].resources;
        std::string text;
        for (const SpriteRenderer* digit : first->textSrs) {
            const auto index = std::ranges::find(characters, digit->sprite) - characters.begin();
            if (digit->isLive()) text.insert(text.begin(), static_cast<char>(FontType::firstCharacter + index));
        }
        return text;
    }

    float FirstAlpha() const { return first->textSrs[0]->color.a; }

    BitmapFontManager* manager = nullptr;
    BitmapFont* first = nullptr;
};

TEST_F(DamageNumbersTest, DigitsReadFromTheLeftAndAreCentredOnTheHit) {
    Build(FontAnimation::Impact);
    Show(1234.9);
    RunFrames(1);
    EXPECT_EQ(FirstText(), "1234");

    const float units = first->textSrs[0]->transform().position().x;
    const float thousands = first->textSrs[3]->transform().position().x;
    // The step between two digits in world units: the picture's width, scaled by the spacing.
    const float advance = manager->fontTypes[0].spacing * first->textSrs[0]->sprite->size().x / artUnitsPerWorldUnit;
    // The impact has begun to shrink the number from half as large again.
    EXPECT_NEAR(units - thousands, 3 * advance * first->transform().localScale().x, 1e-4f);
    // The middle between the outer digits is the middle of the number.
    EXPECT_NEAR((units + thousands) / 2, hit.x, 1e-4f);
}

TEST_F(DamageNumbersTest, AFullRingIsOneDrawCallAndReusesItsOldestNumber) {
    Build(FontAnimation::Parabola);
    GameObject::Create("Camera").Add<Camera>();
    // Counted before the first number, so the last check proves that neither filling the ring nor
    // going round it creates objects.
    const std::size_t objects = World::current().objectCount();
    // Ten digits each is the longest an int can ask for, which makes this the fullest the ring
    // gets here.
    for (int i = 0; i < manager->allocateCount; ++i) Show(2147483647);
    RunFor(0.6f);
    EXPECT_EQ(FirstText(), "2147483647");
    EXPECT_EQ(engine().Draw().batches().size(), 1u);

    // After the frame's layout, as from a late callback, a number is laid out at once.
    Show(-5);
    // No frame has run since `Show`, so text and alpha must be set within the call. The object had
    // begun to fade and starts again at full alpha. A negative value reads as 0.
    EXPECT_EQ(FirstText(), "0");
    EXPECT_EQ(FirstAlpha(), 1);
    EXPECT_EQ(World::current().objectCount(), objects);
}

// All numbers come within one frame, so the first 30 are replaced before they are ever drawn, yet
// their digits still count for the order. If the ring held two numbers, 7 and 14 would use three
// places and the third number would start at place 3. Places start over after 1000.
TEST_F(DamageNumbersTest, ABurstRoundTheRingShowsItsLastNumbersDrawnInTheOrderOfAllItsDigits) {
    Build(FontAnimation::Parabola);
    const int burst = manager->allocateCount + 30;
    int digitsBeforeLastOfFirst = 0;
    for (int i = 1; i <= burst; ++i) {
        if (i <= manager->allocateCount + 1) digitsBeforeLastOfFirst += static_cast<int>(std::to_string(i * 7).size());
        Show(i * 7);
    }
    digitsBeforeLastOfFirst -= static_cast<int>(std::to_string((manager->allocateCount + 1) * 7).size());
    RunFrames(1);

    // The ring's first number was taken over by the one after a ringful; every digit shown before it took its place.
    EXPECT_EQ(FirstText(), std::to_string((manager->allocateCount + 1) * 7));
    const int plusOrder = manager->fontTypes[0].plusOrder;
    EXPECT_EQ(first->textSrs[0]->sortingOrder, plusOrder + digitsBeforeLastOfFirst % 1000);
    // Reading the third digit relies on a ring large enough for that number to have three digits.
    EXPECT_EQ(first->textSrs[2]->sortingOrder, plusOrder + (digitsBeforeLastOfFirst + 2) % 1000);
}

// Each number is stopped at 0.58 seconds, when it is already fading, and a second of pause must
// change nothing. Another 0.15 seconds of running time brings it to 0.73, past its end. The
// position can still be read then, because the object is switched off and not destroyed.
TEST_F(DamageNumbersTest, EveryMotionEndsWhereItShouldAndWaitsOutAPause) {
    const struct {
        FontAnimation motion;
        Rect end;  ///< From the hit.
    } cases[]{
        {FontAnimation::Parabola, {{-0.6f, 0.1f}, {-0.3f, 0.5f}}},
        {FontAnimation::Impact, {{-0.01f, 0.25f}, {0.01f, 0.4f}}},
        {FontAnimation::SlowUp, {{-0.01f, 1.4f}, {0.01f, 1.51f}}},
        {FontAnimation::BounceAway, {{0.3f, 0.5f}, {0.6f, 0.9f}}},
        {FontAnimation::ImpactCharge, {{-0.01f, -0.01f}, {0.01f, 0.01f}}},
        {FontAnimation::RandomPop, {{-1, -0.01f}, {1, 0.1f}}},
    };
    for (const auto& [motion, end] : cases) {
        SCOPED_TRACE(static_cast<int>(motion));
        Build(motion);
        Show(8);
        RunFor(0.58f);

        Time::SetTimeScale(0);
        const float fading = FirstAlpha();
        RunFor(1);
        EXPECT_EQ(FirstAlpha(), fading);
        EXPECT_LT(fading, 1);
        EXPECT_TRUE(first->isLive());

        Time::SetTimeScale(1);
        RunFor(0.15f);
        EXPECT_FALSE(first->isLive());
        EXPECT_LT(FirstAlpha(), 0.15f);
        EXPECT_TRUE(end.Contains(first->transform().position() - hit));
    }
}

// This motion ends where it began, so the height measured here comes from the group. The second
// number moves the first one up by 0.1 with it. After 0.3 seconds a third no longer counts as
// quick, and the height stays at 0.1.
TEST_F(DamageNumbersTest, AQuickSecondNumberLiftsItsGroup) {
    Build(FontAnimation::ImpactCharge);
    RunFor(1);
    Show(1, 0);
    Show(2, 0);
    EXPECT_NEAR(first->transform().position().y, hit.y + 0.1f, 1e-4f);

    RunFor(0.3f);
    Show(3, 0);
    EXPECT_NEAR(first->transform().position().y, hit.y + 0.1f, 1e-4f);
}

}  // namespace
}  // namespace crystalhold
