/*
 * Tests the lobby's buttons, panel selector and sprite animators on a bare canvas, without the
 * lobby itself. The button tests count clicks and read the widget's scale, which shows whether it
 * is drawn as pressed. The animator tests give the image sprites from one shared array and read
 * back the order in which they appear.
 */
#include "engine/core/time.h"
#include "lobby/widgets/kv_button.h"
#include "lobby/widgets/kv_selector.h"
#include "lobby/widgets/scroll_rect_btn.h"
#include "lobby/widgets/sequence_animators.h"
#include "lobby/widgets/state_animators.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

constexpr Vec2 middle{540, 960};

class WidgetsTest : public EngineTest {
protected:
    static float ScaleOf(Widget widget) { return widget.object().transform().localScale().x; }

    /// The indices of the sprites that the image goes through, a digit for each change.
    std::string Watch(const Image& image, float seconds) {
        // The sprite must be one of the frames, as its digit is the distance from the first. The
        // first look comes before a frame has run, and an unchanged sprite adds nothing: 0, 0, 1,
        // 1 reads as "01".
        std::string seen;
        for (float time = 0; time < seconds; time += frameSeconds, RunFrames()) {
            const auto digit = static_cast<char>('0' + (image.sprite - frames.data()));
            if (!seen.ends_with(digit)) seen += digit;
        }
        return seen;
    }

    Widget screen = Widget::ScreenCanvas(GameObject::Create("Scene"), "Screen");
    std::array<Sprite, 6> frames;
    int clicks = 0;
};

TEST_F(WidgetsTest, AListButtonFiresForTapsOnlyAndNotTwiceInARow) {
    const Widget row = screen.Child("List").Scrolling().Column().Child("Row").Height(1000);
    auto& button = row.Add<ScrollRectBtn>();
    row.OnClick([this] { ++clicks; });
    RunFrames();

    // A press that slips by 20 and 20 and a tap directly after it must make one click between
    // them.
    Drag(middle, middle + Vec2{20, 20});
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    // Lets the pause after a click pass, which could otherwise hide a click that the drags cause.
    RunFor(0.4f);

    // The first begins on the button's rim, and leaves it before it has become a drag.
    Drag({540, 925}, {540, 600}, 30);
    RunFor(1);
    Drag({540, 1400}, {540, 1700});
    RunFor(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ScaleOf(row), 1);

    button.interactable = false;
    Press(middle);
    RunFor(0.4f);
    EXPECT_EQ(ScaleOf(row), 1);
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AHeldButtonRepeatsEverFasterUntilThePointerStraysFar) {
    const Widget widget = screen.Child("Plus");
    auto& button = widget.Add<KVButton>();
    button.isRepeatInvokeOnDown = true;
    button.onClick.Bind([this] { ++clicks; });
    RunFrames();

    Press(middle);
    RunFor(0.45f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ScaleOf(widget), 0.95f);
    // About 12 clicks come in this second and 30 in the next, so the interval shrinks while the
    // button is held.
    RunFor(1);
    EXPECT_NEAR(clicks, 12, 1);
    RunFor(1);
    EXPECT_NEAR(clicks, 42, 2);

    MoveTo(middle + Vec2{320, 0});
    const int untilCancelled = clicks;
    RunFor(1);
    EXPECT_EQ(clicks, untilCancelled);
    EXPECT_EQ(ScaleOf(widget), 1);
}

TEST_F(WidgetsTest, ASelectorShowsOnePanelOrNone) {
    auto& selector = screen.Add<KVSelector>();
    selector.panels = {screen.Child("A"), screen.Child("B")};
    selector.Show(1);
    EXPECT_TRUE(!selector.panels[0]->activeSelf() && selector.panels[1]->activeSelf());
    // An index that names no panel hides them both.
    selector.Show(-1);
    EXPECT_FALSE(selector.panels[1]->activeSelf());
}

TEST_F(WidgetsTest, ASequenceRunsItsPassesOnRealTimeAndStartsOverWhenEnabled) {
    const Widget widget = screen.Child("Clip").Picture().Hidden();
    auto& animator = widget.Add<KvUIImageSpriteAnimator>();
    animator.sprites = {&frames[0], &frames[1], &frames[2]};
    animator.repeatCount = 2;
    animator.isUnscaledTime = true;
    Time::SetTimeScale(0);

    widget.object().SetActive(true);
    EXPECT_EQ(Watch(widget.As<Image>(), 2), "012012");
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    // Both passes ended on sprite 2, so a reading that begins with 0 shows that enabling puts the
    // first sprite back at once.
    EXPECT_EQ(Watch(widget.As<Image>(), 0.15f), "01");
}

TEST_F(WidgetsTest, AStateWithExitTimePlaysOnToItsLastSpriteButOne) {
    const Widget widget = screen.Child("Clip").Picture().Hidden();
    auto& animator = widget.Add<UIImageStateAnimator>();
    animator.states = {{{&frames[0], &frames[1], &frames[2], &frames[3]}, true, true}, {{&frames[4], &frames[5]}}};
    widget.object().SetActive(true);

    // 7 is past the end and becomes 1, the last state. State 0 still plays 0, 1 and 2, gives up
    // its sprite 3, and then 4 and 5 follow.
    animator.SetState(7);
    EXPECT_EQ(Watch(widget.As<Image>(), 2), "01245");
    EXPECT_EQ(animator.stateIndex, 1);
    animator.SetState(0).Stop();
    EXPECT_EQ(Watch(widget.As<Image>(), 1), "5");
}

}  // namespace

}  // namespace crystalhold
