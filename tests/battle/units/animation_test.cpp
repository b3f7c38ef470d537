/*
 * Plays sprite animations in small steps of time and compares the frame that is shown and the
 * callbacks that were made. The fixture owns four sprites, one renderer that the tests share, and
 * a count of calls by name. Other tests use the same renderer's object for the revival countdown
 * and the camera, or build a unit with sequences of its own.
 */
#include "battle/animation/sprite_animator.h"
#include "battle/animation/sprite_sequence.h"
#include "battle/units/display/camera_manager.h"
#include "battle/units/display/revival_ui.h"
#include "battle/units/display/unit_sprite_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/world/sprite_renderer.h"
#include "support/engine_test.h"

namespace crystalhold {

namespace {

class AnimationTest : public EngineTest {
protected:
    SpriteFrames frames() const { return {&sprites[0], &sprites[1], &sprites[2], &sprites[3]}; }
    // The shown sprite's distance from the start of the array is its frame number, which holds
    // only while the renderer points into `sprites`.
    long shownFrame() const { return renderer.sprite - sprites.data(); }

    SpriteAnimator& AddAnimator() {
        auto& animator = renderer.object().Add<SpriteAnimator>();
        animator.spriteRenderer = &renderer;
        animator.data = std::make_shared<SpriteAnimControllerData>(SpriteAnimControllerData{
            .anims = {{"Idle", {.repeat = true, .sprites = frames(), .events = {{0, "first"}, {1, "second"}}}},
                      {"Attack", {.pivot = {1, 2}, .sprites = frames(), .events = {{3, "last"}}}}}});
        for (const char* name : {"first", "second", "last"}) {
            // The name is captured by value, because the loop variable is gone by the time the
            // event fires.
            animator.SetEventCallback(name, [this, name] { ++calls[name]; });
        }
        // Comes last, when the renderer, the clips and the callbacks are all in place.
        animator.ResetAnimator();
        return animator;
    }

    std::array<Sprite, 4> sprites;
    SpriteRenderer& renderer = GameObject::Create("Actor").Add<SpriteRenderer>();
    std::map<std::string, int> calls;
};

TEST_F(AnimationTest, ALoopFiresItsEventsInEachPassButThoseOfFrameZeroOnlyInTheFirst) {
    SpriteAnimator& animator = AddAnimator();
    RunFor(1.05f);
    EXPECT_EQ(calls["first"], 1);
    // The count fits a tenth of a second for each frame: in 1.05 seconds frame 1 comes up at 0.1,
    // 0.5 and 0.9.
    EXPECT_EQ(calls["second"], 3);

    // Asking for the clip that is already playing leaves it where it is, at frame 10 % 4 = 2; only
    // the second argument restarts it.
    animator.SetAnimation("Idle");
    EXPECT_EQ(shownFrame(), 2);
    animator.SetAnimation("Idle", true);
    EXPECT_EQ(shownFrame(), 0);
    animator.SetAnimation("Unknown");
    EXPECT_EQ(animator.currentAnimName(), "");
}

TEST_F(AnimationTest, AOneShotClipSkipsNoFrameAndKeepsCallingItsEnd) {
    SpriteAnimator& animator = AddAnimator();
    animator.SetEndCallback("Attack", [this] { ++calls["end"]; });
    animator.SetAnimation("Attack");
    // So fast that one update would run past the whole clip, yet each update moves on by a single
    // frame.
    animator.SetSpeed(100);
    EXPECT_EQ(renderer.transform().localPosition(), Vec2(1, 2));

    RunFrames(2);
    EXPECT_EQ(shownFrame(), 2);
    RunFrames(4);
    EXPECT_EQ(shownFrame(), 3);
    EXPECT_EQ(calls["last"], 1);
    // Updates 1 to 3 show frames 1 to 3, and updates 4 to 6 each call the end again.
    EXPECT_EQ(calls["end"], 3);
}

TEST_F(AnimationTest, ASequenceCatchesUpWithinAFrameAndEndsOnce) {
    auto& sequence = renderer.object().Add<SpriteSequence>();
    sequence.sprites = frames();
    sequence.repeat = false;
    sequence.events = {{1, "named"}};
    sequence.SetEventCallback("named", [this] { ++calls["named"]; });
    sequence.SetEventFrame([this] { ++calls["numbered"]; }, 2);
    sequence.endCallback.Bind([this] { ++calls["end"]; });

    // Makes one update last 0.35 seconds. Unlike the animator, the sequence jumps straight to
    // frame 3, and must still fire the events of frames 1 and 2 that it passed.
    Time::SetTimeScale(0.35f / frameSeconds);
    RunFrames();
    EXPECT_EQ(shownFrame(), 3);
    RunFrames(3);
    // A sequence that does not repeat hides its renderer when it is over.
    EXPECT_FALSE(renderer.enabled());
    EXPECT_EQ(calls, (std::map<std::string, int>{{"named", 1}, {"numbered", 1}, {"end", 1}}));
}

TEST_F(AnimationTest, ARendererOfSequencesShowsOneAndFlashesForAThirdOfASecond) {
    GameObject& unit = GameObject::Create("Unit");
    auto& look = unit.Add<UnitSpriteRenderer>();
    // Goes through the addresses of the two members, so that each gets a child object with a
    // renderer and a sequence.
    for (SpriteSequence** sequence : {&look.move, &look.die}) {
        GameObject& part = unit.AddChild("Part");
        part.Add<SpriteRenderer>();
        *sequence = &part.Add<SpriteSequence>();
    }
    look.SetMotion(UnitMotion::Move);
    EXPECT_TRUE(look.move->isLive() && !look.die->isLive());

    look.StartHitEffect();
    // Only the sequence that is showing flashes; the hidden one is left alone.
    EXPECT_EQ(look.move->spriteRenderer->blink, 1);
    EXPECT_EQ(look.die->spriteRenderer->blink, 0);
    RunFrames(5);
    EXPECT_NEAR(unit.transform().localScale().y, 1.3f, 0.001f);
    RunFor(0.3f);
    EXPECT_EQ(unit.transform().localScale(), Vec2(1, 1));
}

TEST_F(AnimationTest, TheRevivalCountdownRoundsUpAndStaysWithinItsDigits) {
    auto& number = renderer.object().Add<RevivalUI_number>();
    number.timerRenderer = &renderer;
    number.timerSprites = frames();
    // The frame is the rounded-up seconds less one, kept within 0 to 3: 2.1 becomes 3 and shows
    // frame 2, while 9 is held at the last frame and -1 at the first.
    for (const auto& [seconds, frame] : {std::pair{9.0f, 3}, {3.0f, 2}, {2.1f, 2}, {0.5f, 0}, {-1.0f, 0}}) {
        number.SetTimer(seconds, 9);
        EXPECT_EQ(shownFrame(), frame) << seconds;
    }
}

TEST_F(AnimationTest, TheCameraShowsMoreHeightOnlyOnANarrowScreen) {
    const auto& camera = renderer.object().Add<Camera>();
    renderer.object().Add<CameraManager>();
    // The taller screen's half width is 11.378 * 1080 / 2400 = 5.12. At a height of 1920 that
    // width would need only 9.1, so the 10.8 stands.
    for (const auto& [height, halfView] : {std::pair{1920, 10.8f}, {2400, 11.378f}}) {
        platform().device.screenSize = {1080, height};
        RunFrames();
        EXPECT_NEAR(camera.orthographicSize, halfView, 0.001f);
    }
}

}  // namespace

}  // namespace crystalhold
