/*
 * Ties each record's fields to the column names of its table, one overload per record type. The
 * table reader makes a default row, passes it here, and fills each field whose column the JSON
 * record has. The visitor gets the field by reference, so the same listing serves any field type.
 * A field left out here is never read from a table and keeps its default. Names are matched
 * exactly, including case, so they must stay equal to the column names even if a field is renamed.
 */
#pragma once

#include "foundation/tables/equip_data.h"
#include "foundation/tables/etc_data.h"
#include "foundation/tables/reward_data.h"
#include "foundation/tables/stage_data.h"
#include "foundation/tables/talent_data.h"
#include "foundation/tables/tower_data.h"
#include "foundation/tables/unit_data.h"
#include "foundation/tables/upgrade_data.h"

// The columns of every table. `VisitFields` calls `visit(name, field)` for each field of a row, and is all that the
// table reader and the spreadsheet loader know of a record.

namespace crystalhold {

void VisitFields(LevelStaticData& row, auto visit) {
    // The key that `GetLevelData` looks up, which is separate from the `level` column.
    visit("keyIndex", row.keyIndex);
    visit("level", row.level);
    visit("exp", row.exp);
    visit("reward", row.reward);
}

void VisitFields(TowerStaticData& row, auto visit) {
    visit("keyIndex", row.keyIndex);
    visit("rarity", row.rarity);
    visit("attack", row.attack);
    visit("attack_speed", row.attack_speed);
    visit("detect_range", row.detect_range);
    visit("attack_range", row.attack_range);
    visit("splash_range", row.splash_range);
    // These four sides are range-checked once the whole table is read: `row` and `column` from 0
    // to 100, `c_row` and `c_col` from -1 to 100. A single side outside its range rejects the
    // table.
    visit("row", row.row);
    visit("column", row.column);
    visit("c_row", row.c_row);
    visit("c_col", row.c_col);
    visit("tileType", row.tileType);
    visit("resource", row.resource);
}

void VisitFields(TowerGradeStaticData& row, auto visit) {
    visit("keyIndex", row.keyIndex);
    // Together with `level` this forms the key of `GetTowerGradeData`.
    visit("rarity", row.rarity);
    visit("level", row.level);
    visit("cost", row.cost);
    visit("requireCard", row.requireCard);
}

void VisitFields(UpgradeStaticData& row, auto visit) {
    visit("keyIndex", row.keyIndex);
    visit("icon", row.icon);
    visit("upgradeType", row.upgradeType);
    // May be a number or a name in the table; the `from_json` for this type takes both.
    visit("ability", row.ability);
    visit("towerId", row.towerId);
    visit("grade", row.grade);
    visit("unlockLevel", row.unlockLevel);
    visit("isRepeatable", row.isRepeatable);
    visit("preUpgrade", row.preUpgrade);
    visit("prob", row.prob);
    visit("valueMin", row.valueMin);
    visit("value", row.value);
    visit("duration", row.duration);
    visit("innerDesc", row.innerDesc);
}

void VisitFields(EquipStaticData& row, auto visit) {
    visit("keyIndex", row.keyIndex);
    visit("equipType", row.equipType);
    visit("attackSpeed", row.attackSpeed);
    visit("range", row.range);
    visit("rangeType", row.rangeType);
    visit("missile", row.missile);
    visit("value", row.value);
    visit("resource", row.resource);
}

void VisitFields(EquipGradeStaticData& row, auto visit) {
    visit("keyIndex", row.keyIndex);
    // This table is looked up by `grade`; `keyIndex` is read but not indexed.
    visit("grade", row.grade);
    visit("maxRein", row.maxRein);
    // Both material counts must lie from -1 to 100, or the table is rejected.
    visit("require1", row.require1);
    visit("require2", row.require2);
    visit("cost", row.cost);
    visit("increase", row.increase);
    // Only a starting value: `Initialize` overwrites it with the `maxRein` of the grade below, if
    // there is one.
    visit("prevMaxRein", row.prevMaxRein);
}

void VisitFields(EquipOptionStaticData& row, auto visit) {
    visit("keyIndex", row.keyIndex);
    // With `grade`, the second way to find a row, beside `keyIndex`.
    visit("equipID", row.equipID);
    visit("grade", row.grade);
    visit("specialOption", row.specialOption);
    visit("value1", row.value1);
    visit("value2", row.value2);
    visit("value3", row.value3);
    visit("maxRein", row.maxRein);
    visit("require1", row.require1);
    visit("require2", row.require2);
}

void VisitFields(MonsterStatStaticData& row, auto visit) {
    visit("keyIndex", row.keyIndex);
    // As in the other tables, a missing column raises no error, so a misspelt name here would show
    // only as a default value in every row.
    visit("hp", row.hp);
    visit("size", row.size);
    visit("target", row.target);
    visit("move", row.move);
    visit("attackType", row.attackType);
    visit("missile", row.missile);
    visit("attack", row.attack);
    visit("attackSpd", row.attackSpd);
    visit("attackRange", row.attackRange);
    visit("speed", row.speed);
    visit("deathSkill", row.deathSkill);
    visit("value1", row.value1);
    visit("value2", row.value2);
    visit("value3", row.value3);
    visit("score", row.score);
    visit("exp", row.exp);
    visit("resource", row.resource);
}

void VisitFields(MissileStaticData& row, auto visit) {
    visit("keyIndex", row.keyIndex);
    visit("type", row.type);
    visit("aim", row.aim);
    visit("num", row.num);
    visit("dmg", row.dmg);
    visit("spd", row.spd);
    visit("resource", row.resource);
}

void VisitFields(CharacterStatStaticData& row, auto visit) {
    // The hero and the nexus are found by row position, so changing this value does not change
    // which row serves which.
    visit("keyIndex", row.keyIndex);
    visit("hp", row.hp);
    visit("hpRegen", row.hpRegen);
    visit("speed", row.speed);
}

void VisitFields(StageStaticData& row, auto visit) {
    // The stage number itself: the `stageId` of the waves refers to it, and the highest one limits
    // `GetMaxStage`.
    visit("keyIndex", row.keyIndex);
    visit("cost", row.cost);
    visit("score", row.score);
    visit("hpBuff", row.hpBuff);
    visit("atkBuff", row.atkBuff);
    visit("attainReward1", row.attainReward1);
    visit("attainReward2", row.attainReward2);
    visit("attainReward3", row.attainReward3);
    visit("attainReward4", row.attainReward4);
    visit("attainReward5", row.attainReward5);
}

void VisitFields(WaveStaticData& row, auto visit) {
    visit("keyIndex", row.keyIndex);
    // Rows that share this number form the stage's wave list, in file order. `keyIndex` has no
    // index in this table.
    visit("stageId", row.stageId);
    // `GetWaveData` compares this number, not the position in the list, so numbering may start
    // anywhere.
    visit("waveOrder", row.waveOrder);
    visit("monster1Id", row.monster1Id);
    visit("monster2Id", row.monster2Id);
    visit("monster3Id", row.monster3Id);
    visit("waveTime", row.waveTime);
    visit("scorePerSec", row.scorePerSec);
    visit("hpBuff", row.hpBuff);
    visit("spdBuff", row.spdBuff);
    visit("midBoss", row.midBoss);
    visit("midFormation", row.midFormation);
    visit("midNum", row.midNum);
    visit("lastBoss", row.lastBoss);
    visit("lastFormation", row.lastFormation);
    visit("lastNum", row.lastNum);
}

void VisitFields(RewardStaticData& row, auto visit) {
    visit("keyIndex", row.keyIndex);
    // Rows that share this number become one reward bundle. They stay in file order, since `seq`
    // is not used to sort them.
    visit("rewardId", row.rewardId);
    visit("seq", row.seq);
    // Of each row, only this and `value` are copied into the bundle; `itemId` stays in the row.
    visit("itemType", row.itemType);
    visit("itemId", row.itemId);
    visit("value", row.value);
}

void VisitFields(TalentStaticData& row, auto visit) {
    visit("keyIndex", row.keyIndex);
    visit("optionId", row.optionId);
    // The grid lookup uses `row` and `col` directly, not `keyIndex`, so the three must agree: row
    // 2, column 3 has key 2 x 5 + 3 = 13.
    visit("row", row.row);
    visit("col", row.col);
    visit("value", row.value);
    visit("cost", row.cost);
    visit("level", row.level);
}

void VisitFields(EtcStaticData& row, auto visit) {
    // `GetEtcValue` goes by row position and does not look at this number.
    visit("keyIndex", row.keyIndex);
    visit("value", row.value);
}

}  // namespace crystalhold
