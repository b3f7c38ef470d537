#pragma once

#include <cstddef>
#include <initializer_list>
#include <ranges>
#include <span>

#include "engine/core/random.h"
#include "engine/math/vector.h"

namespace crystalhold {

/// The game's draws, all from the engine's one seeded source.
class RandomUtil {
public:
    static int Range(int minInclusive, int maxExclusive) { return Random::shared().Range(minInclusive, maxExclusive); }

    /// In [0, 1], both ends included.
    static float GetNextRandomValue() { return Random::shared().NextFloat(); }

    /// A point in the ring around `center`, uniform in distance and in angle.
    static Vec2 GetRandomVectorInCircle(Vec2 center, float minDistance, float maxDistance);

    /// An empty list gives the default value, null for pointers, and draws nothing.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> SelectOne(const List& list) {
        if (std::ranges::empty(list)) return {};
        return std::ranges::begin(list)[Range(0, static_cast<int>(std::ranges::size(list)))];
    }

    template <class T>
    static T SelectOneParams(std::initializer_list<T> list) {
        return SelectOne(list);
    }

    /// A weighted pick. The weights are not normalised: what they lack of 1 falls to the first item. An empty list
    /// gives the default value.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> SelectOneByProb(const List& list, std::span<const float> probs) {
        if (std::ranges::empty(list)) return {};
        return std::ranges::begin(list)[SelectIndexByProb(std::ranges::size(list), probs)];
    }

private:
    static std::size_t SelectIndexByProb(std::size_t count, std::span<const float> probs);
};

}  // namespace crystalhold
