/*
 * Keeps a stack of destroyers and runs it down from the newest.
 */
#include "engine/core/run_scoped.h"

#include <vector>

namespace crystalhold::detail {
namespace {
std::vector<void (*)()> destroyers;
}

void AtRunEnd(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void EndRun() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        // Popped before the call, so that a destroyer registered meanwhile is run too.
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace crystalhold::detail
