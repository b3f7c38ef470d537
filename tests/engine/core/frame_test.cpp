/*
 * Pins down the order in which the engine runs objects: waking, starting, fixed steps, updates,
 * routines, late updates and destruction. Probe components log a line for each callback, and the
 * tests compare the collected lines or count them. Further tests cover scene loads, transforms,
 * pointer input and events whose handlers change the subscriptions.
 */
#include <gmock/gmock.h>

#include "engine/core/live.h"
#include "engine/core/prefabs.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Logs each callback under its object's name, so the lines show the order between objects as well
// as within one.
class Probe : public Component {
public:
    // It does nothing by default, because calling an empty std::function would throw.
    std::function<void()> onUpdate = [] {};

    void Note(const char* what) { Log::Info(object().name() + " " + what); }

    Task<> NoteNextFrame() {
        co_await NextFrame();
        Note("routine");
    }

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override {
        // The note comes before the hook, so a hook that clears the lines removes this one too.
        Note("update");
        onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct EarlyProbe : Probe {
    static constexpr bool runsEarly = true;
};

struct Manager : Component {
    void Awake() override { Live<Manager>::ClaimForRun(*this); }
};

class FrameTest : public EngineTest {
protected:
    // Taking the lines empties the list, so the next check sees just what came after.
    std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }
};

TEST_F(FrameTest, APrefabIsWiredBeforeItWakesAndThenRunsInFrameOrder) {
    Prefabs::Register("Things/b", [](GameObject& root) {
        root.Add<Probe>();
        root.AddChild("a").Add<EarlyProbe>();
        Log::Info("built");
    });
    auto* probe = Prefabs::Instantiate<Probe>("Things/b");
    // Nothing wakes until the whole template is built. The child then goes before its parent,
    // because its type runs early.
    EXPECT_THAT(TakeLines(), ElementsAre("built", "a awake", "a enable", "b awake", "b enable"));

    probe->StartRoutine(probe->NoteNextFrame());
    // 0.03 s hold one fixed step of 0.02 s. The waiting routine resumes between the updates and
    // the late updates.
    engine().RunFrame(0.03f);
    EXPECT_THAT(TakeLines(), ElementsAre("a start", "b start", "a fixed", "b fixed", "a update", "b update",
                                         "b routine", "a late", "b late"));
}

TEST_F(FrameTest, WhatALateUpdateMakesStartsBeforeItIsDrawn) {
    struct LateMaker : Component {
        void LateUpdate() override { object().AddChild("a").Add<Probe>(); }
    };
    GameObject::Create("maker").Add<LateMaker>();
    RunFrames();
    // The new object starts within the same frame but gets no update in it.
    EXPECT_THAT(lines, ElementsAre("a awake", "a enable", "a start"));
}

TEST_F(FrameTest, FixedStepsFollowTheTimeScaleAndSkipStalls) {
    GameObject::Create("a").Add<Probe>();
    const struct {
        float timeScale, seconds;
        int steps;
    } cases[] = {{1, 0.041f, 2}, {2, 0.041f, 4}, {0, 0.041f, 0}, {1, 60, 5}};
    for (const auto& [timeScale, seconds, steps] : cases) {
        lines.clear();
        Time::SetTimeScale(timeScale);
        engine().RunFrame(seconds);
        EXPECT_EQ(Count("fixed"), steps) << timeScale << " x " << seconds;
        EXPECT_EQ(Count("update"), 1);
    }
}

TEST_F(FrameTest, ADestroyedObjectStopsAtOnceAndIsFreedAtTheEndOfTheFrame) {
    // The killer is created first, so its update comes before the victim's, which must then not
    // run at all.
    auto& killer = GameObject::Create("a").Add<Probe>();
    GameObject& parent = GameObject::Create("parent");
    const Handle<Probe> victim = &parent.AddChild("b").Add<Probe>();
    victim->StartRoutine(victim->NoteNextFrame());
    killer.onUpdate = [&] {
        lines.clear();
        parent.Destroy();
        EXPECT_TRUE(victim->isDestroyed());
    };
    RunFrames();

    EXPECT_THAT(lines, ElementsAre("b disable", "a late", "b destroy"));
    // The old handle must stay null even after a new object has come into being.
    GameObject::Create("successor").Add<Probe>();
    EXPECT_EQ(victim, nullptr);
}

TEST_F(FrameTest, DeactivationEndsRoutinesAndSubscriptionsButNotTasks) {
    Event<> event;
    GameObject& parent = GameObject::Create("parent");
    auto& probe = parent.AddChild("a").Add<Probe>();
    // The same coroutine runs once as a routine and once as a task. One "routine" line in the end
    // means that only the task survived the deactivation.
    probe.StartRoutine(probe.NoteNextFrame());
    probe.StartTask(probe.NoteNextFrame());
    probe.Listen(event, [&probe] { probe.Note("heard"); });
    lines.clear();

    parent.SetActive(false);
    event.Raise();
    RunFrames();
    EXPECT_THAT(TakeLines(), ElementsAre("a disable", "a routine"));

    // Away from its inactive parent the object becomes active again at once, without waiting for a
    // frame.
    probe.object().SetParent(nullptr);
    EXPECT_THAT(TakeLines(), ElementsAre("a enable"));
}

TEST_F(FrameTest, ASceneLoadKeepsOnlyTheFirstPersistentManager) {
    Scenes::Register("Scene", [](GameObject& root) {
        root.AddChild("manager").Add<Manager>();
        root.AddChild("a").Add<Probe>();
    });
    int changes = 0;
    const Subscription watching = Scenes::onActiveChanged().Subscribe([&changes] { ++changes; });
    Scenes::Load("Scene");
    RunFrames();
    const Handle<Manager> first = Live<Manager>::Get();
    const std::size_t objects = World::current().objectCount();

    // The second load has to remove the stray, replace the probe and drop the new manager in
    // favour of the first, so the number of objects ends up the same.
    GameObject::Create("stray");
    Scenes::Load("Scene");
    RunFrames();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Count("a destroy"), 1);
    EXPECT_EQ(Count("a start"), 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Live<Manager>::Get(), first);
    EXPECT_EQ(World::current().objectCount(), objects);
}

TEST_F(FrameTest, AThrowingCallbackDoesNotStopTheOthers) {
    GameObject::Create("a").Add<Probe>().onUpdate = [] { throw std::runtime_error("broken"); };
    GameObject::Create("b").Add<Probe>();
    RunFrames();
    EXPECT_EQ(Count("b update"), 1);
    // The exception is still reported, so the test has to announce it.
    expectedUnobservedErrors = 1;
}

TEST_F(FrameTest, TransformsFollowAMirroredAndTurnedParent) {
    GameObject& parent = GameObject::Create("parent");
    Transform& child = parent.AddChild("child", {1, 0}).transform();
    EXPECT_EQ(child.position(), Vec2(1, 0));

    parent.transform().SetLocalPosition({10, 0});
    parent.transform().SetLocalScale({-2, 1});
    parent.transform().SetLocalRotation(90);
    // Scale comes first, then rotation, then position: (1, 0) becomes (-2, 0), then (0, -2), then
    // (10, -2).
    EXPECT_LT(glm::distance(child.position(), Vec2(10, -2)), 1e-5f);

    child.SetPosition({7, 4});
    // The way back: (7, 4) less (10, 0) is (-3, 4), turned back (4, 3), and divided by the scale
    // (-2, 3).
    EXPECT_LT(glm::distance(child.localPosition(), Vec2(-2, 3)), 1e-5f);
}

TEST_F(FrameTest, ATapWithinOneFrameIsSpreadOverTwo) {
    platform().Send({PointerEvent::Kind::Press, {5, 5}});
    platform().Send({PointerEvent::Kind::Release, {9, 9}});
    // The press and the release arrive before the same frame. The release is held back, otherwise
    // a game that looks once a frame would miss the press.
    RunFrames();
    EXPECT_TRUE(Input::wasPressed() && Input::isHeld() && !Input::wasReleased());
    EXPECT_EQ(Input::position(), Vec2(5, 5));
    RunFrames();
    EXPECT_TRUE(Input::wasReleased() && !Input::isHeld());
}

TEST(EventTest, HandlersMayChangeTheSubscriptionsDuringARaise) {
    Event<int> event;
    std::vector<int> heard;
    Subscription second;
    Subscription added;
    Subscription first = event.Subscribe([&](int) {
        // The handler removes itself and goes on using its captures, so the event must keep it
        // alive until it returns.
        first.Reset();
        second.Reset();
        added = event.Subscribe([&heard](int value) { heard.push_back(value); });
    });
    second = event.Subscribe([&heard](int value) { heard.push_back(-value); });

    event.Raise(1);
    // The second handler was removed before its turn, and the added one has to wait for the next
    // raise.
    EXPECT_THAT(heard, IsEmpty());
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(2));
}

}  // namespace
}  // namespace crystalhold
