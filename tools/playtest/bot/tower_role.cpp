#include "playtest/bot/tower_role.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace crystalhold {
namespace {

using enum TowerRole::Area;

constexpr std::array<std::pair<std::string_view, TowerRole>, 15> roles{{
    {"Minigun", {.area = Circle, .victims = 1.3f}},
    {"Log", {.area = Lane, .victims = 3.5f, .sweeps = true}},
    {"Blade", {.area = Circle, .victims = 2, .sweeps = true}},
    {"FlameShot", {.area = Across, .victims = 1.6f, .sweeps = true}},
    {"Spike", {.area = Footprint, .victims = 2, .sweeps = true}},
    {"Missile", {.area = Circle, .victims = 2.2f}},
    {"Sniper", {.area = Circle, .victims = 1}},
    {"Gas", {.area = Circle, .victims = 4}},
    {"Freeze", {.area = Circle, .victims = 4, .sweeps = true}},
    {"Thunder", {.area = Circle, .victims = 3}},
    {"Bomb", {.area = Circle, .victims = 7, .sweeps = true}},
    {"Hook", {.area = Across, .victims = 2, .sweeps = true}},
    {"Gravity", {.area = Square, .victims = 3.5f, .sweeps = true}},
    {"Energy", {.area = Towers, .victims = 4}},
    // The hero fights where the monsters walk, so that is where its booster belongs.
    {"Booster", {.area = Circle, .victims = 1}},
}};

/// The damage a second of whatever a supporting tower strengthens.
constexpr float supportedPower = 50;

/// Cells from centre to centre within which a tower is strengthened.
constexpr float supportReach = 4.4f;

}  // namespace

TowerRole TowerRole::Of(const TowerStaticData& data) {
    const auto* known = std::ranges::find(roles, data.resource, &decltype(roles)::value_type::first);
    return known != roles.end() ? known->second : TowerRole{};
}

bool TowerRole::Covers(const TowerStaticData& data, Vec2 offset) const {
    const Vec2 half = Vec2(data.size()) * 0.5f;
    const Vec2 apart = glm::abs(offset);
    switch (area) {
        case Circle: return glm::length(offset) <= data.detect_range;
        case Square: return std::max(apart.x, apart.y) <= data.detect_range / 2;
        case Footprint: return apart.x <= half.x && apart.y <= half.y;
        case Lane: return apart.x <= half.x && offset.y >= 0 && offset.y <= data.detect_range;
        case Across: return apart.x <= data.detect_range && apart.y <= half.y;
        case Towers: return glm::length(offset) <= supportReach;
    }
    return false;
}

float PowerOf(const TowerModel& tower) {
    // A tower that the tables no longer have cannot be built, so it is worth nothing.
    const TowerStaticData* data = tower.data();
    if (data == nullptr) return 0;
    const float attacksPerSecond = tower.attackSpeed() > 0 ? tower.attackSpeed() : supportedPower;
    return tower.attack() * attacksPerSecond * TowerRole::Of(*data).victims;
}

}  // namespace crystalhold
