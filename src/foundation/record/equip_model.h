#pragma once

#include <string>

#include "foundation/tables/equip_data.h"

namespace crystalhold {

struct Sprite;

/// An owned weapon or armour. All but its five fields comes from the tables; an item that they lack has the type
/// `Unknown` and no stats.
struct EquipModel {
    static constexpr int maxGrade = 4;

    int instanceId = 0;  ///< Unique within the record.
    int equipId = 0;
    int grade = 0;
    int level = 1;
    bool removed = false;  ///< In a response: the item was consumed, and the client copy is to drop it.

    /// Null for a saved item that the table no longer has.
    const EquipStaticData* data() const;

    const std::string& resource() const { return row().resource; }
    EquipType type() const { return row().equipType; }
    float attackspeed() const { return row().attackSpeed; }
    EquipRangeType rangeType() const { return row().rangeType; }
    float range() const { return row().range; }

    int maxLevel() const;
    std::string name() const;
    std::string desc() const;

    /// A weapon's attack or an armour's hit points.
    int mainStat() const;

    /// What the item gains at the grade `tier`, or null.
    const EquipOptionStaticData* GetEquipOption(int tier) const;
    /// Its description with the numbers filled in; empty when there is no such option.
    std::string GetEquipOptionText(int tier) const;

    // The label and icon of the main stat.
    std::string GetsStatText() const;
    const Sprite* GetsStatIcon() const;

    bool operator==(const EquipModel&) const = default;

private:
    const EquipStaticData& row() const;
};

}  // namespace crystalhold
