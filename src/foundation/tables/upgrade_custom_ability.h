/*
 * Names the upgrades that need rules of their own: when a row's ability is `Custom`, its
 * `keyIndex` is read as one of these numbers. Renumbering an entry here without its table row
 * would tie the effect to another card. Each tower owns five ids in a row, and the ids between two
 * blocks have no name here. Blocks mostly start 9 apart, as 1, 10 and 19 do, but not always, so an
 * id cannot be worked out from a tower's position.
 */
#pragma once

namespace crystalhold {

/// The five upgrades that only one kind of tower has. Each number is the id of a row of the table "TowerUpgrade".
enum class UpgradeCustomAbility {
    Minigun_SlowBonus = 1,
    Minigun_BigBonus = 2,
    Minigun_RapidFire = 3,
    Minigun_HeadShot = 4,
    Minigun_HeadShotUp = 5,

    Log_Multishot = 10,
    Log_RangeUp = 11,
    Log_SmallUp = 12,
    Log_Stun = 13,
    Log_StunProb = 14,

    Blade_Bleed = 19,
    Blade_BleedUp = 20,
    Blade_Excution = 21,
    Blade_ExcutionUp = 22,
    Blade_Fan = 23,

    Flame_Burn = 28,
    Flame_BurnUp = 29,
    Flame_RangeUp = 30,
    Flame_Explosion = 31,
    Flame_ExplosionUp = 32,

    Spike_Slow = 37,
    Spike_SlowUp = 38,
    Spike_TargetHp70Attack = 39,
    Spike_TargetHp70AttackUp = 40,
    Spike_Double = 41,

    // Starts 27 after the block before it, not 9, so 42 to 63 have no name here.
    Missile_TargetUp = 64,
    Missile_SplashUp = 65,
    Missile_Double = 66,
    Missile_DoubleUp = 67,
    Missile_BurnUp = 68,

    Sniper_Pene = 73,
    Sniper_PeneBleedUp = 74,
    Sniper_RangeUp = 75,
    Sniper_HeadShot = 76,
    Sniper_HeadShotUp = 77,

    Gas_PoisonBleedUp = 82,
    Gas_PoisonTickUp = 83,
    Gas_PoisonDurationUp = 84,
    Gas_PoisonAreaUp = 85,
    Gas_PoisonSlowUp = 86,

    Freeze_SlowUp = 91,
    Freeze_SlowExplosion = 92,
    Freeze_NearDmgUp = 93,
    Freeze_RangeUp = 94,
    Freeze_EletricUp = 95,

    Thunder_Electric = 100,
    Thunder_ElectricUp = 101,
    Thunder_TargetUp = 102,
    Thunder_ElectricStun = 103,
    Thunder_RangeUp = 104,

    Bomb_DmgUpBuf = 109,
    Bomb_DmgUpBufUp = 110,
    Bomb_SplashUp = 111,
    Bomb_PoisonDmgUp = 112,
    Bomb_NearDmgUp = 113,

    Hook_Bleed = 118,
    Hook_BleedUp = 119,
    Hook_TargetUp = 120,
    Hook_Pull = 121,
    Hook_PullUp = 122,

    // Starts 8 after the block before it, at 126 where a step of 9 would give 127.
    Gravity_PullUp = 126,
    Gravity_CenterDmgUp = 127,
    Gravity_DupDmgUp = 128,
    Gravity_Slow = 129,
    Gravity_RangeUp = 130,

    Energy_NearAtkBuf = 135,
    Energy_NearAtkSpeedBuf = 136,
    Energy_RangeUp = 137,
    Energy_AtkSpeedBufUp = 138,
    Energy_RangeBuf = 139,

    Booster_AtkBufUp = 144,
    Booster_AtkSpeedBuf = 145,
    Booster_MoveSpeedBuf = 146,
    Booster_HpRegen = 147,
    Booster_DurationUp = 148,
};

}  // namespace crystalhold
