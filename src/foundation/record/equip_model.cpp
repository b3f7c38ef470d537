/*
 * Works out an item's stats, names and texts from its own fields and the static tables. The item
 * stores ids and progress alone, so a change to the tables shows in items that already exist. The
 * inline getters and the main stat read through `row`, which stands in for a missing entry.
 */
#include "foundation/record/equip_model.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/text/format.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {
namespace {

constexpr int levelsPerGrade = 10;
constexpr float statFactorPerGrade = 1.2f;

}  // namespace

const EquipStaticData* EquipModel::data() const {
    return StaticDataManager::instance().GetEquipData(equipId);
}

// The fallback is static because a reference to it is returned. It lets callers read any column
// without a null check.
const EquipStaticData& EquipModel::row() const {
    static const EquipStaticData unknown{.equipType = EquipType::Unknown};
    const EquipStaticData* found = data();
    return found != nullptr ? *found : unknown;
}

// Grade 0 allows level 10 and grade 2 level 30. The arithmetic saturates, so an extreme grade
// cannot overflow.
int EquipModel::maxLevel() const {
    return SaturatingMultiply(SaturatingAdd(grade, 1), levelsPerGrade);
}

std::string EquipModel::name() const {
    return LocalizeDataManager::GetEquipName(equipId);
}

std::string EquipModel::desc() const {
    return LocalizeDataManager::GetEquipDesc(equipId);
}

int EquipModel::mainStat() const {
    const EquipStaticData& kind = row();
    if (kind.equipType != EquipType::Weapon && kind.equipType != EquipType::Body) return 0;

    const float growth = StaticDataManager::instance().GetEtcValue(
        kind.equipType == EquipType::Weapon ? EtcDataName::increase_weapon : EtcDataName::increase_armor);
    // Growth compounds from level 2 on, as level 1 gives the exponent 0. With a value of 100, a
    // growth of 0.1, level 3 and grade 1, this is 121, and the grade's factor of 1.2 makes it
    // 145.2 before the conversion to int.
    const float levelled = std::pow(1 + growth, static_cast<float>(level) - 1) * static_cast<float>(kind.value);
    return SaturateToInt(std::pow(statFactorPerGrade, static_cast<float>(grade)) * levelled);
}

const EquipOptionStaticData* EquipModel::GetEquipOption(int tier) const {
    return StaticDataManager::instance().GetEquipOptionDataByEquipGrade(equipId, tier);
}

std::string EquipModel::GetEquipOptionText(int tier) const {
    const EquipOptionStaticData* option = GetEquipOption(tier);
    if (option == nullptr) return {};
    return Format(LocalizeDataManager::GetEquipOptionDesc(static_cast<int>(option->specialOption)), option->value1,
                  option->value2, option->value3);
}

// Every type but a weapon counts as hit points here, `Unknown` included, and the icon below makes
// the same choice.
std::string EquipModel::GetsStatText() const {
    return LocalizeDataManager::GetLocalizeString(type() == EquipType::Weapon ? "stat_damage" : "stat_hp");
}

const Sprite* EquipModel::GetsStatIcon() const {
    return AssetLoader::LoadPropertyIcon(type() == EquipType::Weapon ? PropertyType::ATK : PropertyType::HP);
}

}  // namespace crystalhold
