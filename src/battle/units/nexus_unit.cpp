/*
 * Runs the nexus through a stage: it heals at a wave's end, sounds its hits and fails the stage
 * when it falls. Initialize must come first, because the regeneration and the defeat both go
 * through the stored stage manager. Damage and death run the UnitBase part first, then add the
 * nexus's own response.
 */
#include "battle/units/nexus_unit.h"

#include <algorithm>

#include "battle/model/stage_stat_calculator.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/display/filled_sprite.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

void NexusUnit::Initialize(StageManager& stageMgr, int startingMaxHp) {
    _stageMgr = &stageMgr;
    bufList.SetStageManager(stageMgr);
    hp = maxHp = startingMaxHp;
    ShowHp();
}

void NexusUnit::OnWaveEnd() {
    if (hp < maxHp) hp = std::min(maxHp, SaturatingAdd(hp, hpRegen()));
}

int NexusUnit::hpRegen() const {
    return StageStatCalculator::GetNexusWaveHpRegen(*_stageMgr);
}

void NexusUnit::TakeDamage(float value, UnitBase* attacker) {
    UnitBase::TakeDamage(value, attacker);
    // The base call may have killed the nexus, so a fatal hit plays the death sound from OnDie and
    // not this one too.
    if (value > 0 && !isDead) AudioManager::Play(AudioManager::Nexus_Hit);
}

void NexusUnit::OnDie(UnitBase* attacker) {
    UnitBase::OnDie(attacker);
    AudioManager::Play(AudioManager::Nexus_Die);
    _stageMgr->FailStage();
}

void NexusUnit::ShowHp() {
    // Squeezes the fraction into the visible part of the sprite: with an offset of 0.08, full hit
    // points fill 0.92, half 0.5 and none 0.08.
    hpBarImg->fillAmount = hpBarOffset + (1 - 2 * hpBarOffset) * hpFraction();
}

}  // namespace crystalhold
