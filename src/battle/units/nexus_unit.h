#pragma once

#include "battle/units/unit_base.h"

namespace crystalhold {

class FilledSprite;

/// The base that the player defends. It heals at the end of each wave, and its fall loses the stage.
class NexusUnit final : public UnitBase {
public:
    FilledSprite* hpBarImg = nullptr;

    /// The share of the bar's sprite at either end that lies under its frame.
    float hpBarOffset = 0.08f;

    void Initialize(StageManager& stageMgr, int startingMaxHp);
    void SetMaxHp(int newMaxHp) { ChangeMaxHp(newMaxHp); }
    void OnWaveEnd();

    /// What the end of a wave brings.
    int hpRegen() const;

    void TakeDamage(float value, UnitBase* attacker) override;

private:
    void FixedUpdate() override { ShowHp(); }
    void OnDie(UnitBase* attacker) override;

    void ShowHp();

    StageManager* _stageMgr = nullptr;
};

}  // namespace crystalhold
