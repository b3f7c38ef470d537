#pragma once

#include "battle/units/unit_base.h"
#include "foundation/tables/unit_data.h"

namespace crystalhold {

class CircleCollider;
class MonsterRenderer;
class UnitAgent;
class UnitTargetter;
class UnitUI;

/// An enemy. It walks to the nexus, or to a unit of the player that it has noticed, and stops to attack what its row
/// lets it attack. Its body lies for two seconds before it has itself removed. It acts only while the stage is played.
class MonsterUnit final : public UnitBase {
public:
    MonsterRenderer* unitRenderer = nullptr;
    UnitAgent* agent = nullptr;
    UnitUI* unitUI = nullptr;
    UnitTargetter* targetter = nullptr;  ///< What it can attack.
    CircleCollider* rangeCollider = nullptr;
    UnitTargetter* detector = nullptr;  ///< What it walks towards.
    CircleCollider* dectectorCollider = nullptr;

    MonsterUnit() { faction = Faction::Enemy; }

    /// `monsterId` must have a row.
    void Initialize(StageManager& stageMgr, int monsterId, int waveOrder, int scorePerSec);
    void SetData(float hpBonus, float atkRate, float speedRate);

    const MonsterStatStaticData& data() const { return *_data; }
    int monsterId() const { return _monsterId; }
    int waveDisplay() const { return _waveOrder + 1; }
    int scorePerSec() const { return _scorePerSec; }
    MonsterSizeType sizeType() const { return _data->size; }

    /// Table units a second.
    float speed() const { return _data->speed * bufList.GetSpeedMul() * _speedRate; }
    float attackSpd() const { return _data->attackSpd; }
    int attack() const { return SaturateToInt(_atkRate * static_cast<float>(_data->attack)); }

    void Teleport(Vec2 pos);
    void Move(Vec2 dir);
    void SetDestination(Vec2 pos);
    void StopMoving();

private:
    void FixedUpdate() override;
    void PrefetchForStep() const override;
    void OnTakeDamage(float value, UnitBase* attacker) override;
    void OnDie(UnitBase* attacker) override;

    void Act(float deltaTime);
    void FaceTheWayItMoves();
    void Attack(UnitBase& target);
    void Shoot(const UnitBase& target);
    void OnEndDieAnimation();

    StageManager* _stageMgr = nullptr;
    const MonsterStatStaticData* _data = nullptr;
    int _monsterId = 0;
    float _speedRate = 1;
    float _atkRate = 1;
    int _waveOrder = 0;
    int _scorePerSec = 100;
    float _deadTimer = 0;
    float _waitTimer = 0;  ///< Seconds until the next attack may start.
    float _prevXPos = 0;
};

}  // namespace crystalhold
