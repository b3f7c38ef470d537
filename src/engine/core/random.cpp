/*
 * Draws every number from one 64-bit counter, which each draw advances by one step.
 */
#include "engine/core/random.h"

#include "engine/core/run_scoped.h"

namespace crystalhold {

Random& Random::shared() {
    return RunScoped<Random>();
}

std::uint64_t Random::NextBits() {
    // SplitMix64: a counter through a mixing function, so that neighbouring seeds give unrelated sequences.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    // An empty range draws nothing, so later draws are not shifted.
    if (max <= min) return min;
    // Widened to 64 bits, since max - min can overflow an int. Range(3, 7) gives a count of 4,
    // hence 3 to 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float Random::NextFloat() {
    return static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

}  // namespace crystalhold
