#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace crystalhold {

/// Judges the fastest of several runs, so that a busy machine fails nothing, and records it in the test's report.
/// A sanitised build only records it.
inline void ExpectFasterThan([[maybe_unused]] double milliseconds, const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    Clock::duration fastest = Clock::duration::max();
    for (int run = 0; run < 10; ++run) {
        const Clock::time_point start = Clock::now();
        work();
        fastest = std::min(fastest, Clock::now() - start);
    }
    const double taken = std::chrono::duration<double, std::milli>(fastest).count();
    testing::Test::RecordProperty("milliseconds", std::to_string(taken));
#ifndef _GLIBCXX_ASSERTIONS
    EXPECT_LT(taken, milliseconds);
#endif
}

}  // namespace crystalhold
