#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace crystalhold {

class MonsterUnit;
class StageManager;
class UnitBase;

/// Adds up the hit points that the monsters of one battle lose, by who took them.
///
/// Logs, missiles and most damage over time name no attacker, so their source is inferred from the scene at the moment
/// of the hit. Damage beyond a monster's last hit point is left out, and so are the Blade's executions.
class DamageMeter {
public:
    static constexpr std::string_view hero = "Hero";

    explicit DamageMeter(StageManager& stage);
    DamageMeter(const DamageMeter&) = delete;
    DamageMeter& operator=(const DamageMeter&) = delete;

    /// `source` is a tower's `resource`, or `hero`.
    double DealtBy(std::string_view source) const;

private:
    void Count(const MonsterUnit& victim, float damage, const UnitBase* attacker);
    std::string_view SourceOf(const MonsterUnit& victim, const UnitBase* attacker) const;

    std::map<std::string_view, double> _dealt;

    /// Bleeds merge, so one belongs to whoever last struck the monster with something that cuts.
    std::map<const MonsterUnit*, std::string_view> _lastCutBy;
    Subscription _onHurt;
};

}  // namespace crystalhold
