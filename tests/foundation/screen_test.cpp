/*
 * Checks what the player sees at the screen's edges: safe areas, toasts and popups. The fixture
 * gives the device a tall screen with cut-outs, and tests compare rounded screen rectangles or the
 * texts that are visible. Layout and animation move on as frames run, so most checks follow a run
 * of frames or seconds.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/inspection.h"
#include "foundation/look/popup.h"
#include "foundation/screen/safe_area.h"
#include "foundation/screen/screen_manager.h"
#include "foundation/toasts/message_manager.h"
#include "foundation/toasts/toast_builder.h"
#include "foundation/toasts/view_message.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;

class ScreenTest : public EngineTest {
protected:
    // With 100 lost at the bottom and 80 at the top, the safe area runs from y = 100 to 2320.
    ScreenTest() : EngineTest({}, {.screenSize = {1080, 2400}, .unsafeArea = {.bottom = 100, .top = 80}}) {}

    // Corners are rounded so that rectangles can be compared exactly despite fractions from
    // scaling.
    static Rect ScreenRect(Widget widget) {
        const Rect rect = widget.rect().screenRect();
        return {glm::round(rect.min), glm::round(rect.max)};
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const TextReport& report : VisibleTexts()) texts.push_back(report.text);
        return texts;
    }

    GameObject& scene = GameObject::Create("Scene");
    Widget screen = Widget::ScreenCanvas(scene, "Screen");
};

TEST_F(ScreenTest, BothKindsOfSafeAreaAvoidTheCutOutsAndFollowAResize) {
    const Widget anchored = screen.Child("Anchored");
    anchored.Add<SafeCanvas>();
    const Widget inset = SafeRegion(screen);
    // With its top side off, this one avoids the bottom cut-out but reaches the full height of
    // 2400.
    inset.As<SafeArea>().top = false;
    RunFrames();
    EXPECT_EQ(ScreenRect(anchored), (Rect{{0, 0}, {1080, 2400}})) << "nothing has been measured yet";

    scene.AddChild("Manager").Add<ScreenManager>();
    RunFrames();
    EXPECT_EQ(ScreenRect(anchored), (Rect{{0, 100}, {1080, 2320}}));
    EXPECT_EQ(ScreenRect(inset), (Rect{{0, 100}, {1080, 2400}}));

    platform().device.screenSize = {540, 1200};
    RunFrames();
    // The cut-outs keep their size in pixels, so the new top is 1200 - 80 = 1120.
    EXPECT_EQ(ScreenRect(anchored), (Rect{{0, 100}, {540, 1120}}));
    EXPECT_EQ(ScreenRect(inset), (Rect{{0, 100}, {540, 1200}}));
}

TEST_F(ScreenTest, ToastsStackNewestFirstRefuseRepeatsAndLeaveOnTimeWhilePaused) {
    BuildToasts(scene);
    Time::SetTimeScale(0);
    // The second "one" is refused because the first is still showing.
    for (const char* message : {"one", "two", "one", "three"}) MessageManager::Show(message);
    RunFor(1);
    EXPECT_THAT(Texts(), ElementsAre("three", "two", "one"));

    MessageManager::Show("four");
    RunFor(1);
    // The stack holds three, so the oldest is pushed out.
    EXPECT_THAT(Texts(), ElementsAre("four", "three", "two"));
    RunFor(1.5f);
    // "two" and "three" are now 3.5 seconds old and gone, while "four", at 2.5 seconds, remains.
    // Game time stands still, so toasts must age in real time.
    EXPECT_THAT(Texts(), ElementsAre("four"));

    // Accepted again, because the earlier "two" has left the screen.
    MessageManager::Show("two");
    RunFor(1);
    EXPECT_THAT(Texts(), ElementsAre("two"));
}

// As a player sees it: the state at the end of each frame, from the one in which the toast was asked for.
TEST_F(ScreenTest, AToastShowsItsWordsFromItsFirstFrameAndNeverLeavesTheSafeArea) {
    BuildToasts(scene);
    RunFrames();
    MessageManager::Show("This area isn't open yet.");
    const ViewMessage& row = *MessageManager::Instance()->viewMessages.front();
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        // Checked before the frame is run, so round 0 sees the toast as it was when Show returned.
        EXPECT_EQ(row.textMessage->color.a, 1);
        const Rect shown = row.rect->screenRect();
        // A rectangle equals its intersection with the safe area only when it lies wholly inside.
        EXPECT_EQ(shown.Intersection(Screen::safeArea()), shown);
        RunFrames();
    }
}

TEST_F(ScreenTest, ATapBesideAPopupClosesItButNotWhileItIsStillOpening) {
    const PopupFrame popup = BuildPopup(screen, {.name = "Note", .size = {600, 600}});
    Canvas* canvas = popup.root;
    popup.OnClose([canvas] { canvas->SetEnabled(false); });
    canvas->SetEnabled(true);
    // This tap comes while the popup is opening and must be ignored; the next, at the centre, hits
    // the popup itself. The same tap as this one closes it once half a second has passed.
    Tap({20, 20});
    RunFor(0.5f);
    Tap({540, 1200});
    EXPECT_TRUE(canvas->enabled());
    Tap({20, 20});
    EXPECT_FALSE(canvas->enabled());
}

}  // namespace

}  // namespace crystalhold
