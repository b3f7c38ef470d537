#include <gmock/gmock.h>

#include "engine/platform/headless/simulation.h"
#include "support/captured_log.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;

TEST(LogTest, AnErrorToldOnceIsLoggedOnceARunForEachMessage) {
    const CapturedLog log;
    for (int run = 0; run < 2; ++run) {
        const Simulation simulation;
        for (int frame = 0; frame < 3; ++frame) {
            Log::ErrorOnce("The row 1 is wrong");
            Log::ErrorOnce("The row 2 is wrong");
        }
    }
    EXPECT_THAT(log.errors,
                ElementsAre("The row 1 is wrong", "The row 2 is wrong", "The row 1 is wrong", "The row 2 is wrong"));
}

}  // namespace
}  // namespace crystalhold
