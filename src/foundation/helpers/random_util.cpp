/*
 * Places a random point in a ring and picks a weighted index, drawing from the shared source: two
 * draws for the point, distance first, and one for the index.
 */
#include "foundation/helpers/random_util.h"

#include <algorithm>

#include "engine/core/log.h"

namespace crystalhold {

Vec2 RandomUtil::GetRandomVectorInCircle(Vec2 center, float minDistance, float maxDistance) {
    const float distance = Random::shared().Range(minDistance, maxDistance);
    const float degrees = Random::shared().Range(0.0f, 360.0f);
    return center + DirectionOf(degrees) * distance;
}

std::size_t RandomUtil::SelectIndexByProb(std::size_t count, std::span<const float> probs) {
    if (count != probs.size()) Log::Error("random error");

    const float drawn = GetNextRandomValue();
    float sum = 0;
    // With weights 0.2 and 0.3, a draw of 0.4 passes the first sum and stops at 0.5, giving index
    // 1; a draw of 0.9 passes both and gives 0.
    for (std::size_t i = 0; i < std::min(count, probs.size()); ++i) {
        sum += probs[i];
        if (drawn <= sum) return i;
    }
    return 0;
}

}  // namespace crystalhold
