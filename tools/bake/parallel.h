#pragma once

#include <cstddef>
#include <functional>

namespace crystalhold::bake {

/// Calls `work` with every index below `count`, on all cores. An exception stops the work and reaches the caller.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace crystalhold::bake
