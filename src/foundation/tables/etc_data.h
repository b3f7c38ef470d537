#pragma once

namespace crystalhold {

/// The named settings. Each number is a position in the table "EtcData", whatever the rows' own ids say.
enum class EtcDataName {
    exp_init = 0,
    exp_increase = 1,
    mob_range = 2,
    hero_respawn_time = 3,
    mob_spawn_rate = 4,
    init_wave_time = 5,
    increase_wave_time = 6,
    max_wave_time = 7,
    increase_wave_score = 8,
    increase_wave_hp = 9,
    increase_wave_spd = 10,
    increase_char_atk = 11,
    increase_weapon = 12,
    increase_armor = 13,
    increase_tower = 14,
    max_equip = 15,
    max_tower = 16,
    prob_tower_normal = 17,
    prob_tower_rare = 18,
    prob_tower_legendary = 19,
    min_tower_card = 20,
    max_tower_card = 21,
    amount_item_gold = 22,
    amount_item_exp = 23,
    prob_item_gold = 24,
    prob_item_exp = 25,
    wave_interval = 26,
};

/// A row of the table "EtcData".
struct EtcStaticData {
    int keyIndex = 0;
    float value = 0;
};

}  // namespace crystalhold
