#pragma once

#include <stdexcept>

#include "engine/core/task.h"
#include "engine/platform/headless/simulation.h"

namespace crystalhold {

/// Runs frames until a controller's request has been answered.
template <class T>
T Complete(Simulation& simulation, Task<T> request) {
    if (!simulation.RunUntil([&request] { return !request.isRunning(); })) {
        throw std::runtime_error("A request was not answered");
    }
    return request.TakeResult();
}

}  // namespace crystalhold
