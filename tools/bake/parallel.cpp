/*
 * Spreads the calls over async threads that draw indices from one shared atomic counter, so
 * threads with quick calls take on more of them.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace crystalhold::bake {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        } catch (...) {
            // Pushes the counter to the end, so the other threads stop after the call they are in.
            next = count;
            throw;
        }
    };
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers(std::min(count, cores));
    for (auto& worker : workers) worker = std::async(std::launch::async, drain);
    for (auto& worker : workers) worker.get();
}

}  // namespace crystalhold::bake
