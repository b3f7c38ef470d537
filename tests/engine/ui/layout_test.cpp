/*
 * Checks where widgets end up on the screen, what is drawn over what, and how an animation state
 * ends. The tests build widgets under one screen canvas, let frames run or rebuild the layout by
 * hand, and compare rectangles or pixels. The default window measures 1080 by 1920.
 */
#include "engine/core/time.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

class LayoutTest : public EngineTest {
protected:
    static Rect ScreenRect(Widget widget) {
        const Rect rect = widget.rect().screenRect();
        // Rounded to whole pixels, so that the rectangles can be compared exactly.
        return {glm::round(rect.min), glm::round(rect.max)};
    }

    Widget screen = Widget::ScreenCanvas(GameObject::Create("Scene"), "Screen");
};

TEST_F(LayoutTest, AnchorsFollowTheWindowAndTheReferenceAlwaysFits) {
    const Widget corner = screen.Child("Corner").At(anchor::topRight, {-20, -40}, {200, 100});
    const Widget bar = screen.Child("Bar").Bottom(100, 10).Inset(30, 0);
    RunFrames();
    EXPECT_EQ(ScreenRect(corner), (Rect{{860, 1780}, {1060, 1880}}));
    EXPECT_EQ(ScreenRect(bar), (Rect{{30, 10}, {1050, 110}}));

    platform().device.screenSize = {1000, 960};
    RunFrames();
    // The scale is the smaller of 1000 / 1080 and 960 / 1920, so 0.5, and the canvas grows to 2000
    // units across. The corner's right edge is then (2000 - 20) * 0.5 = 990.
    EXPECT_EQ(screen.rect().size(), Vec2(2000, 1920));
    EXPECT_EQ(ScreenRect(corner), (Rect{{890, 890}, {990, 940}}));
    EXPECT_EQ(ScreenRect(bar), (Rect{{15, 5}, {985, 55}}));
}

TEST_F(LayoutTest, MovingTheTransformMovesTheRectangleForGood) {
    const Widget icon = screen.Child("Icon").At(anchor::topLeft, {}, {100, 100});
    icon.object().transform().SetPosition({300, 400});
    // The layout runs again in these frames and must not put the icon back.
    RunFrames(2);
    EXPECT_EQ(ScreenRect(icon).center(), Vec2(300, 400));
}

TEST_F(LayoutTest, ARowSharesItsFreeLengthAndSkipsHiddenChildren) {
    const Widget row = screen.Child("Row").Bottom(100).Row({.spacing = 10, .padding = Insets::All(20)});
    const Widget fixed = row.Child("Fixed").Size(120, 40);
    row.Child("Hidden").Width(500).Hidden();
    const Widget single = row.Child("Single");
    const Widget twice = row.Child("Twice").Flex(2);
    RunFrames();
    EXPECT_EQ(ScreenRect(fixed), (Rect{{20, 30}, {140, 70}}));
    // Of 1080, padding takes 40, two gaps 20 and the fixed child 120. The remaining 900 is shared
    // one to two, as 300 and 600. The hidden child takes neither width nor a gap.
    EXPECT_EQ(ScreenRect(single), (Rect{{150, 20}, {450, 80}}));
    EXPECT_EQ(ScreenRect(twice), (Rect{{460, 20}, {1060, 80}}));
}

TEST_F(LayoutTest, NestedContentIsFittedAtOnceEvenWhileHidden) {
    const Widget column = screen.Child("Column").Top(0).Width(350).FitHeight().Column({.spacing = 10});
    const Widget grid = column.Child("Grid").FitHeight().Grid({.cellSize = {100, 50}, .spacing = {20, 20}});
    for (int i = 0; i < 7; ++i) grid.Child("Cell");
    const Widget footer = column.Child("Footer").Height(30);
    // No frame runs in this test, so this call alone has to fit the grid first and then the column
    // around it.
    column.Hidden().rect().RebuildLayout();

    // Three cells with two gaps take 340 of 350, so seven cells need three rows: 3 * 50 + 2 * 20 =
    // 190. The footer starts ten below that, at 1920 - 200 = 1720.
    EXPECT_EQ(grid.rect().size(), Vec2(350, 190));
    EXPECT_EQ(ScreenRect(footer), (Rect{{365, 1690}, {715, 1720}}));
}

TEST_F(LayoutTest, SortOrdersGroupsAndFillsShowInThePicture) {
    platform().device.screenSize = {108, 192};
    const Widget popup = screen.Child("Popup").Solid({1, 0, 0}).Filled(Image::Fill::Radial, 0.25f);
    popup.Add<Canvas>().sortOrder = 1;
    screen.Child("Back").Solid({0, 0, 1}).Filled(Image::Fill::Vertical, 0.75f).Group(0.5f);
    RunFrames();
    // A quarter of the radial fill covers the upper right, and the popup's sort order puts it
    // above Back, which was added later.
    EXPECT_EQ(Screenshot().at(80, 80), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Screenshot().at(20, 80), (Pixel{0, 0, 128, 255}));
    // The vertical fill rises 144 of 192 pixels from the bottom, so row 20 from the top stays
    // black.
    EXPECT_EQ(Screenshot().at(20, 20), (Pixel{0, 0, 0, 255}));

    popup.As<Canvas>().SetEnabled(false);
    EXPECT_EQ(Screenshot().at(80, 80), (Pixel{0, 0, 128, 255}));
}

TEST_F(LayoutTest, AnAnimationStateRunsWhilePausedAndRestsOnItsLastKey) {
    const Widget badge = screen.Child("Badge");
    Animator* animator = badge.Animate("Pop", {{AnimationTrack::Scale(badge.object(), {{0, 0}, {1, 2}})}});
    Time::SetTimeScale(0);
    animator->Play("Pop");
    RunFor(0.5f);
    // Half a second is halfway from 0 to 2, although the time scale is zero.
    EXPECT_NEAR(badge.object().transform().localScale().x, 1, 0.01f);
    RunFor(1);
    // By now 1.5 seconds have passed, more than the last key at 1, and the value stays at that
    // key.
    EXPECT_EQ(badge.object().transform().localScale().x, 2);
    EXPECT_FALSE(animator->isPlaying());
}

}  // namespace

}  // namespace crystalhold
