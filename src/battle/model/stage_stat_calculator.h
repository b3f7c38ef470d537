#pragma once

namespace crystalhold {

class CharacterUnit;
class StageManager;
class TalentStat;
class Tower;
struct EquipModel;

/// The effective stats of the hero, the nexus and the towers. Nothing is cached, so a new buff or upgrade shows at the
/// next call. The order of the float operations is part of the balance.
class StageStatCalculator {
public:
    /// These two need no battle. The item may be null.
    static int GetCharacterBaseAttack(const EquipModel* weapon, const TalentStat& talentStat);
    static int GetCharacterBaseMaxHp(const EquipModel* armor, const TalentStat& talentStat);

    static int GetCharacterAttack(const StageManager& stageMgr, const CharacterUnit& character);
    static float GetCharacterAttackSpeed(const StageManager& stageMgr, const CharacterUnit& character);
    static float GetCharacterMoveSpeed(const StageManager& stageMgr, const CharacterUnit& character);
    static int GetCharacterMaxHp(const StageManager& stageMgr);
    static int GetCharacterHpRegen(const StageManager& stageMgr, const CharacterUnit& character);
    static int GetCharacterDmgReduce(const StageManager& stageMgr);

    static int GetNexusHp(const StageManager& stageMgr);
    static int GetNexusWaveHpRegen(const StageManager& stageMgr);

    static float GetTowerAttack(const StageManager& stageMgr, const Tower& tower);

    /// For the towers that strengthen others: without talents and buffs.
    static float GetTowerAttack_Buffer(const StageManager& stageMgr, const Tower& tower);
    static float GetTowerDirectDamage(const StageManager& stageMgr, const Tower& tower);
    static float GetTowerDotDamage(const StageManager& stageMgr, const Tower& tower);
    static float GetTowerDebufDuration(const StageManager& stageMgr, float durationBase);
    static float GetTowerAttackSpeed(const StageManager& stageMgr, const Tower& tower);
};

}  // namespace crystalhold
