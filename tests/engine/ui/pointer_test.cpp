/*
 * Feeds made-up pointer input to small widget trees and compares what the controls did with what a
 * player would expect. A test builds its widgets under the shared canvas and runs frames before
 * the first touch, so that there is a laid-out tree to hit. Handlers append words to one list,
 * `heard`, whose order and length show which callbacks ran. Scroll offsets, slider values and the
 * tree inspection cover what callbacks can't tell.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/pointer_events.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;

// The centre of a screen 1080 by 1920. A widget given a size but no position is expected here.
constexpr Vec2 middle{540, 960};

class PointerTest : public EngineTest {
protected:
    /// A list over the whole screen, of buttons 200 high.
    ScrollView& MakeList(int rows) {
        // Rows fill from the top, so at offset 0 Row0 covers y from 1720 to 1920. The frames at
        // the end must run before a caller touches the list.
        const Widget view = screen.Child("List");
        const Widget content = view.Scrolling().Grid({.cellSize = {1080, 200}});
        for (int row = 0; row < rows; ++row) {
            const std::string name = "Row" + std::to_string(row);
            content.Child(name).OnClick([this, name] { heard.push_back(name); }).Child("Face").Solid({});
        }
        RunFrames();
        return view.As<ScrollView>();
    }

    Widget screen = Widget::ScreenCanvas(GameObject::Create("Scene"), "Screen");
    std::vector<std::string> heard;
};

TEST_F(PointerTest, ATapAlsoLeavesAndAPressThatMovesOffDoesNotClick) {
    auto& events = screen.Child("Pad").Size(200, 200).Add<PointerEvents>();
    events.onDown.Bind([this] { heard.emplace_back("down"); });
    events.onUp.Bind([this] { heard.emplace_back("up"); });
    events.onClick.Bind([this] { heard.emplace_back("click"); });
    events.onExit.Bind([this] { heard.emplace_back("exit"); });
    RunFrames();

    Tap(middle);
    // The exchange empties the list, so the drag below is judged by itself.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "click", "exit"));
    Drag(middle, {100, 100});
    EXPECT_THAT(heard, ElementsAre("down", "exit", "up"));
}

TEST_F(PointerTest, APressOnTheRimSurvivesTheButtonSinkingAndItsScaleComesBack) {
    const Widget button = screen.Child("Go").Size(400, 200).Scale(2).OnClick([this] { heard.emplace_back("go"); });
    RunFrames();
    // At scale 2 the button reaches 400 to either side of its centre, so 398 is just inside. Once
    // it sinks below 398/400 of its size the finger is outside it, and the release must still
    // click.
    Press(middle + Vec2{398, 0});
    RunFor(0.3f);
    EXPECT_LT(button.object().transform().localScale().x, 2);
    Release();
    RunFor(0.3f);
    EXPECT_EQ(heard.size(), 1);
    EXPECT_EQ(button.object().transform().localScale().x, 2);

    button.As<Button>().interactable = false;
    Tap(middle);
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(PointerTest, APopupCoversWhatIsBehindItOnlyWhileItIsShownAndListening) {
    screen.Child("Go").Size(400, 200).OnClick([this] { heard.emplace_back("go"); });
    const Widget popup = screen.Child("Popup").BlockPointer().Group();
    Canvas& canvas = popup.Add<Canvas>();
    RunFrames();
    Tap(middle);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(FindControl("Go")->tapPoint);

    // This tap passes through the shown popup; the next one finds its canvas disabled. Together
    // they make the two clicks.
    popup.As<CanvasGroup>().blocksRaycasts = false;
    Tap(middle);
    popup.As<CanvasGroup>().blocksRaycasts = true;
    canvas.SetEnabled(false);
    Tap(*FindControl("Go")->tapPoint);
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(PointerTest, AControlMayBeDestroyedInMidPress) {
    const Widget button = screen.Child("Go").OnClick([this] { heard.emplace_back("go"); });
    RunFrames();
    Press(middle);
    // The press is still held here, so the move and the release must cope with a target that is
    // gone.
    button.object().Destroy();
    MoveTo({10, 10});
    Release();
    EXPECT_TRUE(heard.empty());
}

TEST_F(PointerTest, AWobblyTapClicksAndADragScrollsCoastsAndSpringsBack) {
    const ScrollView& list = MakeList(50);
    // The finger strays by 25 but stays within Row0: still a click, and no scrolling.
    Drag({540, 1800}, {540, 1825});
    EXPECT_THAT(heard, ElementsAre("Row0"));
    EXPECT_EQ(list.offset(), 0);

    Drag({540, 1730}, {540, 1900});
    const float released = list.offset();
    EXPECT_NEAR(released, 170, 40);
    RunFor(3);
    EXPECT_GT(list.offset(), released + 200);

    // Pulling back by 1700 takes the list past its start, so the offset goes negative until the
    // spring returns it to exactly 0.
    Drag({540, 1800}, {540, 100});
    EXPECT_LT(list.offset(), 0);
    RunFor(1);
    EXPECT_EQ(list.offset(), 0);
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(PointerTest, ALongListScrollsByWheelAndOnlyItsVisibleRowsAreVisited) {
    ScrollView& list = MakeList(1000);
    TurnWheel(middle, -1e6f);
    // 1000 rows of 200 less one screen is 198080, the furthest offset; the far larger wheel turn
    // is clamped to it.
    EXPECT_EQ(list.offset(), 1000 * 200 - 1920);
    Tap({540, 10});
    EXPECT_FALSE(FindControl("Row0"));
    // 1920 / 200 is 9.6, so about ten rows are in view, and the bound stays far below the 1000
    // that exist.
    EXPECT_LT(UiTree::current().Visible().size(), 30);

    list.Rewind();
    RunFrames();
    Tap({540, 1910});
    EXPECT_THAT(heard, ElementsAre("Row999", "Row0"));
}

TEST_F(PointerTest, ASliderJumpsToThePressAndFollowsBeyondItsEnds) {
    auto& slider = screen.Child("Volume").Size(400, 60).Add<Slider>();
    RunFrames();
    // The slider spans x from 340 to 740, so 440 gives (440 - 340) / 400 = 0.25. The later move,
    // past its end and far below it, still counts and is clamped to 1.
    Press({440, 960});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    MoveTo({1000, 200});
    EXPECT_EQ(slider.value(), 1);
}

}  // namespace

}  // namespace crystalhold
