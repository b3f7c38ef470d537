/*
 * Names the sound clips as compile-time constants, so that a mistyped name fails to compile
 * instead of playing nothing. AudioManager inherits them, which lets callers write
 * AudioManager::Clcik2. The text, not the constant's name, is what counts at run time: Play looks
 * it up among the pools and SetBGM among the version's music, and both need a clip whose
 * AudioClipInfo::name is exactly the same, case included. The effects are also gathered in an
 * array; the two music names stand apart from it.
 */
#pragma once

#include <array>
#include <string_view>

namespace crystalhold {

/// The clip names that `AudioManager::Play` and `SetBGM` take. They are reached through `AudioManager`.
struct SoundNames {
    // The view points at a string literal, which lasts for the whole program, and the pools' map
    // compares it with its keys directly, so a lookup builds no std::string.
    static constexpr std::string_view Build_Complete = "Build_Complete";
    static constexpr std::string_view Build_Click = "Build_Click";
    static constexpr std::string_view Build_Complete_Fail = "Build_Complete_Fail";
    static constexpr std::string_view Victory_Board = "Victory_Board";
    static constexpr std::string_view Nexus_Hit = "Nexus_Hit";
    static constexpr std::string_view Nexus_Die = "Nexus_Die";
    static constexpr std::string_view Defeat_Board = "Defeat_Board";
    static constexpr std::string_view Upgrade_Get = "Upgrade_Get";
    // Constant and text share this spelling, so a clip is found only when its name has it too.
    static constexpr std::string_view Upgreade_Effect = "Upgreade_Effect";
    static constexpr std::string_view Upgrade_Click = "Upgrade_Click";
    static constexpr std::string_view Monster_Die = "Monster_Die";
    static constexpr std::string_view Player_Attack = "Player_Attack";
    static constexpr std::string_view Minigun_Attack = "Minigun_Attack";
    static constexpr std::string_view Log_Attack = "Log_Attack";
    static constexpr std::string_view Cutter_On = "Cutter_On";
    static constexpr std::string_view Fire_Attack = "Fire_Attack";
    static constexpr std::string_view Spike_Attack = "Spike_Attack";
    static constexpr std::string_view Gas_Attack = "Gas_Attack";
    // Has its own pool beside Gas_Attack, so attacks that use up all their voices do not silence
    // the hits.
    static constexpr std::string_view Gas_Hit = "Gas_Hit";
    static constexpr std::string_view Hook_Attack = "Hook_Attack";
    static constexpr std::string_view Freeze_Attack = "Freeze_Attack";
    // With 10 voices, as a clip from the common list gets, an eleventh start while all ten still
    // sound is dropped.
    static constexpr std::string_view Coin_Gain = "Coin_Gain";
    static constexpr std::string_view Missile_Attack = "Missile_Attack";
    static constexpr std::string_view Missile_Hit = "Missile_Hit";
    static constexpr std::string_view Sniper_Attack = "Sniper_Attack";
    static constexpr std::string_view Electric_Attack = "Electric_Attack";
    static constexpr std::string_view Electric_Hit = "Electric_Hit";
    static constexpr std::string_view Gravity_Attack = "Gravity_Attack";
    static constexpr std::string_view TowerBuff_Attack = "TowerBuff_Attack";
    static constexpr std::string_view CharBuff_Attack = "CharBuff_Attack";
    static constexpr std::string_view Bomb_Count = "Bomb_Count";
    static constexpr std::string_view Bomb_Explosion = "Bomb_Explosion";
    static constexpr std::string_view WeaponMelee_Attack = "WeaponMelee_Attack";
    static constexpr std::string_view WeaponStun_Attack = "WeaponStun_Attack";
    static constexpr std::string_view WeaponPene_Attack = "WeaponPene_Attack";
    static constexpr std::string_view WeaponRange_Attack = "WeaponRange_Attack";
    // The text differs from the constant here: the clip is listed as "Click", and that is the name
    // its pool has.
    static constexpr std::string_view Clcik = "Click";
    static constexpr std::string_view Clcik2 = "Click2";
    static constexpr std::string_view GachaSlot = "GachaSlot";
    static constexpr std::string_view GachaSlot2 = "GachaSlot2";
    static constexpr std::string_view PropertyDrop = "PropertyDrop";
    // A name of its own, not a prefix: it does not stand for Upgrade_Get or Upgrade_Click, since
    // lookups compare the whole text.
    static constexpr std::string_view Upgrade = "Upgrade";
    static constexpr std::string_view Warning = "Warning";
    static constexpr std::string_view Reward = "Reward";
    static constexpr std::string_view Reward2 = "Reward2";

    // Lists the 45 effect names above in the order of their declaration. The length is deduced, so
    // a new constant compiles without an entry here and has to be added by hand; the array must
    // follow the constants because a member's initializer can use only members declared before it.
    static constexpr std::array allEffects{Build_Complete,
                                           Build_Click,
                                           Build_Complete_Fail,
                                           Victory_Board,
                                           Nexus_Hit,
                                           Nexus_Die,
                                           Defeat_Board,
                                           Upgrade_Get,
                                           Upgreade_Effect,
                                           Upgrade_Click,
                                           Monster_Die,
                                           Player_Attack,
                                           Minigun_Attack,
                                           Log_Attack,
                                           Cutter_On,
                                           Fire_Attack,
                                           Spike_Attack,
                                           Gas_Attack,
                                           Gas_Hit,
                                           Hook_Attack,
                                           Freeze_Attack,
                                           Coin_Gain,
                                           Missile_Attack,
                                           Missile_Hit,
                                           Sniper_Attack,
                                           Electric_Attack,
                                           Electric_Hit,
                                           Gravity_Attack,
                                           TowerBuff_Attack,
                                           CharBuff_Attack,
                                           Bomb_Count,
                                           Bomb_Explosion,
                                           WeaponMelee_Attack,
                                           WeaponStun_Attack,
                                           WeaponPene_Attack,
                                           WeaponRange_Attack,
                                           Clcik,
                                           Clcik2,
                                           GachaSlot,
                                           GachaSlot2,
                                           PropertyDrop,
                                           Upgrade,
                                           Warning,
                                           Reward,
                                           Reward2};

    // Music is searched among AudioClipList::bgms, which never get pools, so this name belongs in
    // SetBGM; Play would find it only if an effect clip had the same name.
    static constexpr std::string_view lobbyMusic = "outgame";
    static constexpr std::string_view battleMusic = "ingame";
};

}  // namespace crystalhold
