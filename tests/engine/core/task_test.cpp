#include <gmock/gmock.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;
using TaskTest = EngineTest;

struct Farewell {
    const char* line;
    ~Farewell() { Log::Info(line); }
};

Task<int> Answer() {
    const Farewell farewell{"inner freed"};
    co_await NextFrame();
    co_await NextFrame();
    Log::Info("inner finished");
    co_return 42;
}

Task<> Ask(bool shielded) {
    const Farewell farewell{"outer freed"};
    Task<int> answer = shielded ? Answer().Shielded() : Answer();
    Log::Info(std::to_string(co_await std::move(answer)));
}

Task<> Sleep(Wait (*delay)(float, CancellationToken), CancellationToken token = {}) {
    co_await delay(1, token);
}

Task<> FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Task<> DestroyOwner(Component* owner) {
    co_await NextFrame();
    owner->object().Destroy();
    Log::Info("still running");
    co_await Answer();
    Log::Info("resumed");
}

TEST_F(TaskTest, ResultsAndErrorsReachTheAwaiterOrElseTheHook) {
    Await(Ask(false));
    EXPECT_EQ(Count("42"), 1);
    EXPECT_THROW(Await(FailNextFrame()), std::runtime_error);

    Detach(FailNextFrame());
    RunFrames();
    expectedUnobservedErrors = 1;
}

TEST_F(TaskTest, StoppingATaskUnwindsWhatItAwaitsFirst) {
    Task<> task = Ask(false);
    RunFrames();
    task.Reset();
    RunFrames(3);
    EXPECT_THAT(lines, ElementsAre("inner freed", "outer freed"));
}

TEST_F(TaskTest, AShieldedTaskOutlivesItsCallerWithoutResumingIt) {
    for (const int framesBeforeStop : {0, 1}) {
        lines.clear();
        Task<> task = Ask(true);
        RunFrames(framesBeforeStop);
        task.Reset();
        RunFrames(3);
        EXPECT_EQ(Count("inner finished"), 1);
        EXPECT_EQ(Count("42"), 0);
    }
}

TEST_F(TaskTest, ARoutineMayDestroyItsOwnObject) {
    auto& owner = GameObject::Create("owner").Add<Component>();
    owner.StartRoutine(DestroyOwner(&owner));
    RunFrames(5);
    EXPECT_THAT(lines, ElementsAre("still running", "inner freed"));
}

TEST_F(TaskTest, OnlyGameDelaysFollowTheTimeScale) {
    const Task<> game = Sleep(&Delay);
    const Task<> real = Sleep(&RealDelay);
    Time::SetTimeScale(0);
    RunFrames(59);
    EXPECT_TRUE(real.isRunning());
    RunFrames();
    EXPECT_FALSE(real.isRunning());

    Time::SetTimeScale(2);
    RunFrames(29);
    EXPECT_TRUE(game.isRunning());
    RunFrames();
    EXPECT_FALSE(game.isRunning());
}

TEST_F(TaskTest, CancellationThrowsAndIsNoUnobservedError) {
    CancellationSource source;
    Task<> awaited = Sleep(&Delay, source.token());
    Detach(Sleep(&Delay, source.token()));
    source.Cancel();
    EXPECT_THROW(Await(std::move(awaited), 0.1f), OperationCancelled);
}

TEST(EngineShutdownTest, FreesEveryWaitingTask) {
    CapturedLog log;
    {
        const Simulation simulation;
        Detach(Ask(true));
    }
    EXPECT_THAT(log.lines, ElementsAre("outer freed", "inner freed"));
}

}  // namespace
}  // namespace crystalhold
