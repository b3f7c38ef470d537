/*
 * Creates equipment, raises its level for gold and scrolls, and merges items into a higher grade.
 * Summons and free grants both go through `AddEquip`, which picks the instance id. Both ways of
 * levelling work out a price first and leave the payment to `RaiseLevel`. A merge checks all its
 * materials before the first change, since nothing is rolled back afterwards.
 */
#include "progression/services/equip_service.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/run_scoped.h"
#include "engine/math/scalar.h"
#include "foundation/helpers/random_util.h"
#include "foundation/record/equip_utils.h"
#include "foundation/tables/static_data_manager.h"
#include "progression/pipeline/messages.h"

namespace crystalhold {
namespace {

/// The kinds of item have the ids from 0 up to this.
constexpr int equipKinds = 10;

// Grades and chances are matched by position and the chances add up to 1: 80% for grade 0, 16% for
// grade 1 and 4% for grade 2.
constexpr std::array summonGrades{0, 1, 2};
constexpr std::array summonGradeChances{0.8f, 0.16f, 0.04f};

using Items = std::vector<std::shared_ptr<EquipModel>>;

struct InstanceIds {
    int nextEquipInstanceId = 1;
};

ResponseBase ShowAndFail(std::string_view key) {
    ShowMessage(key);
    return ResponseBase::Failure(key);
}

/// The materials, those of the item's own kind first; empty unless they are exactly what the merge takes.
std::optional<Items> MatchMaterials(const UserPlayModel& user, const EquipModel& item, std::span<const int> ids) {
    // The recipe is that of the item's present grade, and -1 in either requirement rules the merge
    // out.
    const EquipGradeStaticData* recipe = StaticDataManager::instance().GetEquipGradeData(item.grade);
    if (recipe == nullptr || recipe->require1 == -1 || recipe->require2 == -1) return std::nullopt;
    // The sum is taken in 64 bits so that two large requirements cannot overflow.
    if (std::ssize(ids) != std::int64_t{recipe->require1} + recipe->require2) return std::nullopt;

    Items sameKind;
    Items sameType;
    for (const int id : ids) {
        const auto material = user.GetEquipByInstanceId(id);
        // An id that the player does not own, the item itself or an id listed twice spoils the
        // whole merge.
        if (!material || id == item.instanceId || std::ranges::count(ids, id) > 1) return std::nullopt;
        if (material->type() != item.type() || material->grade != item.grade) return std::nullopt;

        // Items of the same kind fill the first requirement, and any beyond it count towards the
        // second. With requirements of 1 and 2, three items of the same kind are split 1 and 2. As
        // the number of ids equals the sum and neither group may exceed its share, both are full
        // when the loop ends.
        if (material->equipId == item.equipId && std::ssize(sameKind) < recipe->require1) {
            sameKind.push_back(material);
        } else if (std::ssize(sameType) < recipe->require2) {
            sameType.push_back(material);
        } else {
            return std::nullopt;
        }
    }
    sameKind.insert(sameKind.end(), sameType.begin(), sameType.end());
    return sameKind;
}

}  // namespace

const EquipModel& EquipService::AddEquip(UserPlayModel& user, int equipId, int grade) {
    int& nextId = RunScoped<InstanceIds>().nextEquipInstanceId;
    // Lifts the counter above each id in the record. With ids 3 and 7 and a counter of 1, the new
    // item gets 8 and the counter moves on to 9. An item that was merged away since does not lower
    // it.
    for (const auto& item : user.equipList) nextId = std::max(nextId, SaturatingAdd(item->instanceId, 1));
    // A record that holds the top id leaves nothing above it, so the lowest free id is taken instead.
    if (user.GetEquipByInstanceId(nextId)) {
        nextId = 1;
        while (user.GetEquipByInstanceId(nextId)) ++nextId;
    }

    const EquipModel item{.instanceId = nextId, .equipId = equipId, .grade = grade};
    nextId = SaturatingAdd(nextId, 1);
    // The reference is to the shared object, not to a place in the list, so it outlives a
    // reallocation of the list.
    return *user.equipList.emplace_back(std::make_shared<EquipModel>(item));
}

ResponseBase EquipService::GachaEquip(UserPlayModel& user, int num) {
    // The whole price is taken before the first draw, and the drawn items are then reported into
    // the same answer.
    ResponseBase res = PayForSummons(user, num);
    if (!res.state) return res;

    for (int draw = 0; draw < num; ++draw) {
        const int equipId = RandomUtil::Range(0, equipKinds);
        const int grade = RandomUtil::SelectOneByProb(summonGrades, summonGradeChances);
        res.updated->Report(AddEquip(user, equipId, grade));
    }
    return res;
}

ResponseBase EquipService::LevelUpEquip(UserPlayModel& user, int instanceId) {
    const auto item = user.GetEquipByInstanceId(instanceId);
    if (!item) return ResponseBase::Failure();

    const LevelUpPrice price{EquipUtils::GetCostGold(*item), EquipUtils::GetCostScroll(*item)};
    // A negative gold price means that no level can be bought. It has to be caught before the
    // balance is compared, because any balance from 0 up would cover it.
    if (price.gold < 0) return ResponseBase::Failure();
    if (user.gold < price.gold) return ShowAndFail(NotEnoughGold);
    if (user.scroll < price.scroll) return ShowAndFail(NotEnoughScroll);
    return RaiseLevel(user, *item, item->level + 1, price);
}

ResponseBase EquipService::LevelUpMaxEquip(UserPlayModel& user, int instanceId) {
    const auto item = user.GetEquipByInstanceId(instanceId);
    if (!item) return ResponseBase::Failure();

    LevelUpPrice total;
    // The levels are tried on a copy, so the real item stays unchanged until the total is known.
    EquipModel raised = *item;
    for (;; ++raised.level) {
        const int gold = EquipUtils::GetCostGold(raised);
        const int scroll = EquipUtils::GetCostScroll(raised);
        // Each price is compared with what is left after the levels before it. With 100 gold and
        // prices of 30, 40 and 50, two levels cost 70 and the third stops the loop, as 50 is more
        // than the remaining 30. Subtracting from the balance also avoids a sum that could
        // overflow.
        if (gold < 0 || gold > user.gold - total.gold || scroll > SaturatingSubtract(user.scroll, total.scroll)) break;
        total = {total.gold + gold, SaturatingAdd(total.scroll, scroll)};
    }
    if (raised.level == item->level) return ResponseBase::Failure();
    return RaiseLevel(user, *item, raised.level, total);
}

// The caller must have tested that the player can pay `price`, the sum for all levels up to
// `level`.
ResponseBase EquipService::RaiseLevel(UserPlayModel& user, EquipModel& item, int level, LevelUpPrice price) {
    ResponseUpdateData updated;
    SpendGold(user, price.gold, updated);
    updated.Set(user, UserModelField::scroll, SaturatingSubtract(user.scroll, price.scroll));
    item.level = level;
    updated.Report(item);
    return ResponseBase::Success(std::move(updated));
}

ResponseBase EquipService::GradeUpEquip(UserPlayModel& user, int instanceId, std::span<const int> materialIds) {
    const auto item = user.GetEquipByInstanceId(instanceId);
    const std::optional<Items> materials = item ? MatchMaterials(user, *item, materialIds) : std::nullopt;
    if (!materials) return ResponseBase::Failure();

    ResponseUpdateData updated;
    item->grade = SaturatingAdd(item->grade, 1);
    updated.Report(*item);

    // Raising the grade of a worn item changes the loadout's values even when no material was
    // worn.
    bool wornItemChanged = user.character.IsEquippedItemByInstanceId(instanceId);
    for (const auto& material : *materials) {
        // The mark is set before the report, so that the answer shows the item as gone.
        // `materials` still shares ownership, which keeps the object alive after it leaves the
        // list.
        material->removed = true;
        std::erase(user.equipList, material);
        updated.Report(*material);
        if (user.character.TakeOff(material->instanceId)) wornItemChanged = true;
    }

    // The client copy rebuilds the worn items' options only when a loadout arrives.
    if (wornItemChanged) updated.character.push_back(user.character);
    return ResponseBase::Success(std::move(updated));
}

ResponseBase EquipService::AddEquips(UserPlayModel& user, int grade) {
    ResponseUpdateData updated;
    for (int equipId = 0; equipId < equipKinds; ++equipId) updated.Report(AddEquip(user, equipId, grade));
    return ResponseBase::Success(std::move(updated));
}

}  // namespace crystalhold
