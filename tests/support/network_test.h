#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/engine_test.h"

namespace crystalhold {

/// A test whose tasks wait for real sockets. Simulated frames take no time, so its waits go by the wall clock.
class NetworkTest : public EngineTest {
protected:
    /// Runs frames until the condition holds, and throws when it never does.
    void PumpUntil(const std::function<bool()>& condition) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::logic_error("The network never answered");
            RunFrames(1);
            std::this_thread::sleep_for(200us);
        }
    }

    template <class T>
    T Await(Task<T> task) {
        PumpUntil([&task] { return !task.isRunning(); });
        return task.TakeResult();
    }
};

}  // namespace crystalhold
