#pragma once

#include <gtest/gtest.h>

#include "engine/core/task.h"
#include "engine/platform/headless/simulation.h"
#include "support/captured_log.h"

namespace crystalhold {

/// A test with an empty headless engine of its own. An unobserved error fails it, unless the test expects one.
///
/// The engine is a base, so it outlives the members of a derived fixture: components that call back into such members
/// while they are disabled or destroyed must be gone before the test ends.
class EngineTest : public testing::Test, protected CapturedLog, protected Simulation {
protected:
    explicit EngineTest(const EngineDef& engine = {}, const HeadlessDef& device = {}) : Simulation(engine, device) {}

    void TearDown() override {
        EXPECT_EQ(Log::unobservedCount(), expectedUnobservedErrors) << testing::PrintToString(errors);
    }

    CapturedLog& log() { return *this; }

    /// Runs frames until the task has ended, and answers its result or throws its exception.
    template <class T>
    T Await(Task<T> task, float realSeconds = 10) {
        if (!RunUntil([&task] { return !task.isRunning(); }, realSeconds)) {
            throw std::runtime_error("The task did not end in time");
        }
        return task.TakeResult();
    }

    int expectedUnobservedErrors = 0;
};

}  // namespace crystalhold
