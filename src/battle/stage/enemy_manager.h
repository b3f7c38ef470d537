#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"

namespace crystalhold {

class MonsterUnit;
class StageManager;
class UnitBase;

/// Makes the monsters, and keeps each until it is removed.
class EnemyManager final : public Component {
public:
    /// The monster, the damage and the attacker, if any. Raised after the hit and before the death that it may cause.
    Event<const MonsterUnit&, float, const UnitBase*> OnEnemyHurt;

    void Initialize(StageManager& stageMgr) { _stageMgr = &stageMgr; }

    /// Oldest first, bodies included. A kill can summon, which invalidates the span.
    std::span<const Handle<MonsterUnit>> list() const { return _list; }

    /// The rates multiply the row's stats. `withTeleport` puts it somewhere along the entry. Null for an unknown id.
    MonsterUnit* CreateEnemy(int monsterId, int waveOrder, int scorePerSec, float hpRate, float atkRate,
                             float speedRate, bool withTeleport);
    void RemoveEnemy(MonsterUnit& enemy);

    int GetAliveCount() const;

private:
    StageManager* _stageMgr = nullptr;
    std::vector<Handle<MonsterUnit>> _list;
};

}  // namespace crystalhold
