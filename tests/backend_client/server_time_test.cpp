/*
 * Checks a clock that takes its time once from the server and then counts on by itself. The tests
 * move the simulated frames and the device clock separately and count the requests, which tells
 * whether the clock asked again.
 */
#include "backend_client/accounts/server_time.h"

#include "backend_client/backend_test.h"
#include "engine/core/time.h"

namespace Korvane::PelGameV2::WAS {
namespace {

using namespace std::chrono_literals;
using crystalhold::Log;

class ServerTimeTest : public BackendTest {
protected:
    /// Lets whatever is in flight arrive, in frames that take no simulated time, and counts the requests so far.
    std::size_t Settle() {
        // Real time passes, about 50 ms or more, so that answers can cross the socket, while the
        // zero step keeps simulated waits from running out.
        for (int frame = 0; frame < 50; ++frame) {
            engine().RunFrame(0);
            std::this_thread::sleep_for(1ms);
        }
        return server.requests().size();
    }
};

TEST_F(ServerTimeTest, RunsOnRealTimeAndAsksAgainOnlyWhenTheDeviceClockJumps) {
    server.On("/serverTime", "2024-03-05T06:00:00.000Z");
    const KvWAS::ServerTime clock(account);
    EXPECT_FALSE(clock.IsSync());
    EXPECT_EQ(clock.GetNow().year(), 1);
    PumpUntil([&] { return clock.IsSync(); });

    // With the time scale at 0 the clock must still advance by the 10.5 seconds that follow.
    crystalhold::Time::SetTimeScale(0);
    RunFor(10.5f);
    // A jump of 4 s is tolerated: no new request goes out, and the time shown is 10 s after the
    // sync, not 14.
    platform().device.now += 4s;
    EXPECT_EQ(Settle(), 1);
    EXPECT_EQ(clock.GetNow().ToSortable(), "2024-03-05T06:00:10");

    server.On("/serverTime", "2025-01-01T00:00:00Z");
    // Together with the 4 s above, the device clock is now 5.1 s behind where it would have been,
    // and that brings a second request.
    platform().device.now -= 9100ms;
    PumpUntil([&] { return clock.GetNow().year() == 2025; });
    EXPECT_EQ(Settle(), 2);

    // The refresh ends the clock's watch, so even a jump of an hour sends nothing.
    KvWAS::RefreshCts();
    platform().device.now += 1h;
    EXPECT_EQ(Settle(), 2);
}

TEST_F(ServerTimeTest, OnlyAReadableTimeIsASyncAndAFailureWaitsFiveSeconds) {
    server.On("/serverTime", "down", 500);
    const KvWAS::ServerTime clock(account);
    for (const char* next : {" ", "noon", "2024-03-05T06:00:00Z"}) {
        // The counter serves as the number of requests too, because each failed attempt is one
        // request and one unobserved error. The failures are the status 500, the blank answer and
        // "noon"; the fourth request succeeds.
        ++expectedUnobservedErrors;
        PumpUntil([&] { return Log::unobservedCount() == expectedUnobservedErrors; });
        // Set after the failure has been logged, so the next attempt is the first to see it. At
        // 4.9 s that attempt must not have been made yet.
        server.On("/serverTime", next);
        RunFor(4.9f);
        EXPECT_EQ(Settle(), expectedUnobservedErrors);
        EXPECT_FALSE(clock.IsSync());
    }
    PumpUntil([&] { return clock.IsSync(); });
}

}  // namespace
}  // namespace Korvane::PelGameV2::WAS
