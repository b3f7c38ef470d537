/*
 * Decides which way the hero should walk, afresh on each call and with no memory of earlier goals.
 * Positions are turned into cells, a goal is chosen by priority over the walkable ground, and the
 * route to it gives the heading. Distances that rank monsters and drops are steps along a route,
 * while arrival is judged in a straight line.
 */
#include "playtest/bot/hero_plan.h"

#include <optional>

#include "battle/drops/drop_item_manager.h"
#include "battle/drops/drop_item_object.h"
#include "battle/map/map_manager.h"
#include "battle/stage/character_manager.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/monster_unit.h"
#include "engine/core/world.h"
#include "playtest/bot/placement.h"
#include "playtest/bot/routes.h"

namespace crystalhold {
namespace {

/// Steps from the nexus within which a monster comes before everything else.
constexpr int dangerSteps = 7;

/// The share of his hit points below which the hero withdraws.
constexpr float woundedShare = 0.35f;

/// The share of the weapon's range to which he closes in.
constexpr float approachShare = 0.8f;

/// In cells, like everything here.
struct Goal {
    Vec2 point;
    // How close is close enough, in a straight line. At 0 the hero has to stand on the point
    // itself.
    float reach = 0;
};

struct Sighting {
    Vec2 point;
    int steps = 0;
};

/// Of the points from which `routes` leads to its goal, the one that is nearest to it.
std::optional<Sighting> Nearest(const std::vector<Vec2>& points, const Routes& routes) {
    std::optional<Sighting> nearest;
    for (const Vec2& point : points) {
        const int steps = routes.StepsFrom(point);
        // A negative count means that no route leads to the goal, so the point is passed over. On
        // a tie the earlier point stays.
        if (steps >= 0 && (!nearest || steps < nearest->steps)) nearest = {point, steps};
    }
    return nearest;
}

Vec2 InCells(const StageManager& stage, const Transform& transform) {
    return transform.position() / stage.mapMgr->grid->cellSize;
}

std::vector<Vec2> Monsters(const StageManager& stage) {
    std::vector<Vec2> points;
    for (const MonsterUnit* monster : stage.enemyMgr->list()) {
        if (!monster->isDead) points.push_back(InCells(stage, monster->transform()));
    }
    return points;
}

std::vector<Vec2> Drops(const StageManager& stage) {
    std::vector<Vec2> points;
    for (const DropItemObject* drop : World::current().FindAll<DropItemObject>()) {
        if (drop->isWaiting()) points.push_back(InCells(stage, drop->transform()));
    }
    return points;
}

// The order of the checks is the order of priority. A monster within 7 steps of the nexus is met
// even by a wounded hero; otherwise, with 200 hit points at most, he withdraws below 70, before
// drops are considered.
Goal ChooseGoal(const StageManager& stage, const CharacterUnit& hero, const PathMap& ground) {
    const Vec2 nexus = InCells(stage, *stage.nexusPoint);
    const Goal post{nexus + Vec2{0, 1.5f}, 1};
    const float reach = hero.weaponRange() * approachShare;

    // These routes lead to the nexus, so the foremost monster is the one with the fewest steps
    // left to it, not the one nearest to the hero.
    const auto foremost = Nearest(Monsters(stage), Routes(ground, nexus));
    if (foremost && foremost->steps <= dangerSteps) return {foremost->point, reach};
    if (static_cast<float>(hero.hp) < woundedShare * static_cast<float>(hero.maxHp)) return post;
    // Here the routes lead to the hero instead, which ranks the drops by his own walk. The reach
    // stays 0, so he goes right up to the drop.
    if (const auto drop = Nearest(Drops(stage), Routes(ground, InCells(stage, hero.transform())))) return {drop->point};
    // With no monster that can get to the nexus, the goal is the hero's own place, which is within
    // reach at once and keeps him still.
    return foremost ? Goal{foremost->point, reach} : Goal{InCells(stage, hero.transform()), 1};
}

}  // namespace

Vec2 HeroHeading(const StageManager& stage) {
    const CharacterUnit& hero = *stage.characterMgr->character();
    if (hero.isDead) return {};

    const PathMap ground = WalkableGround(stage);
    const Goal goal = ChooseGoal(stage, hero, ground);
    const Vec2 position = InCells(stage, hero.transform());
    // For a weapon range of 5 the reach is 4, so he stops 4 cells from a monster, with some range
    // to spare.
    if (glm::distance(position, goal.point) <= goal.reach) return {};

    for (const Vec2& corner : Routes(ground, goal.point).From(position)) {
        // A corner at the hero's own position gives no direction, so the next one is tried.
        if (const Vec2 heading = Normalized(corner - position); heading != Vec2{}) return heading;
    }
    return {};
}

}  // namespace crystalhold
