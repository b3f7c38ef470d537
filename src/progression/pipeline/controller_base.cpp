/*
 * Keeps the queue of requests and carries their responses into the client copy. `Start` gives a
 * request its number and waits until that number is the first. Disposing of the transaction
 * removes the number, which lets the next request work, or saves the record when none is left.
 * `OnUpdateModel` applies fields first, then items and towers, then the loadout and the whole
 * lists, and shows the message last.
 */
#include "progression/pipeline/controller_base.h"

#include <algorithm>
#include <deque>

#include "engine/core/run_scoped.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/helpers/extensions.h"
#include "foundation/links/lobby_reactions.h"
#include "progression/pipeline/messages.h"

namespace crystalhold {
namespace {

struct RequestQueue {
    std::deque<std::int64_t> orders;  ///< The first is the request at work.
    std::int64_t nextOrder = 0;
};

void ApplyFields(UserPlayModel& user, const ResponseUpdateData& updated) {
    for (const UserInfo& info : updated.userInfo) {
        // A type that names no field gives null and is skipped.
        if (int* field = FieldOf(user, info.type)) *field = info.value;
    }
    // Raised once, however many entries name `exp`, and before the items, towers and loadout of
    // the same response are applied.
    if (std::ranges::count(updated.userInfo, UserModelField::exp, &UserInfo::type) > 0) {
        EventNotification::NotifyCharacterInfoChanged();
    }
    for (const DateInfo& info : updated.dateInfo) {
        if (DateTime* field = FieldOf(user, info.type)) *field = info.value;
    }
}

// An item that the client copy already has is changed in place, so that whoever holds it sees the change.

void ApplyEquip(UserPlayModel& user, const std::shared_ptr<EquipModel>& item) {
    const auto owned = user.GetEquipByInstanceId(item->instanceId);
    if (item->removed) {
        std::erase(user.equipList, owned);
    } else if (owned) {
        owned->equipId = item->equipId;
        owned->grade = item->grade;
        owned->level = item->level;
    } else {
        user.equipList.push_back(item);
    }
}

void ApplyTower(UserPlayModel& user, const std::shared_ptr<TowerModel>& tower) {
    if (const auto owned = user.GetTowerById(tower->towerId)) {
        *owned = *tower;
    } else {
        user.towerList.push_back(tower);
    }
}

void Apply(UserPlayModel& user, const ResponseUpdateData& updated) {
    ApplyFields(user, updated);
    for (const auto& item : updated.equips) ApplyEquip(user, item);
    for (const auto& tower : updated.towers) ApplyTower(user, tower);

    // After the items, because the options are those of the items that the loadout names.
    if (!updated.character.empty()) {
        user.character = updated.character.back();
        user.UpdateEquipStat();
    }
    if (updated.dailyStoreItems) user.dailyStoreItems = *updated.dailyStoreItems;
    if (updated.talents) {
        user.SetTalents(*updated.talents);
        user.UpdateTalentStat();
    }
    if (updated.gainedStageRewards) user.gainedStageRewards = *updated.gainedStageRewards;
    // Comes after the date fields, so this text wins over an `energyLastRecoverAt` reported among
    // them.
    if (!updated.energyLastRecoverAt.empty()) {
        user.energyLastRecoverAt = Extensions::ParseToDateTime(updated.energyLastRecoverAt);
    }
}

}  // namespace

void ControllerBase::Transaction::Dispose() {
    // Empty after a move or an earlier call, so that a place is given up only once.
    if (!_order) return;

    // Not always the first: a stopping engine ends the requests in any order.
    auto& orders = RunScoped<RequestQueue>().orders;
    std::erase(orders, *std::exchange(_order, std::nullopt));
    // Three requests queued together are saved once, after the third.
    if (orders.empty()) LocalDummyServer::SaveData();
}

Task<ControllerBase::Transaction> ControllerBase::Start() {
    auto& queue = RunScoped<RequestQueue>();
    const std::int64_t order = queue.nextOrder++;
    queue.orders.push_back(order);

    // Built before the wait, so that a request destroyed while it waits still leaves the queue. A
    // number left behind would in time be the first and block all later ones.
    Transaction transaction(order);
    if (queue.orders.front() != order) co_await WaitUntil([&queue, order] { return queue.orders.front() == order; });
    co_return transaction;
}

bool ControllerBase::IsProcessing() {
    return !RunScoped<RequestQueue>().orders.empty();
}

void ControllerBase::OnUpdateModel(const ResponseBase& res) {
    // A response without `updated`, as `Failure` builds it, leaves the client copy untouched but
    // can still show its message.
    if (res.updated) Apply(UserPlayModel::main(), *res.updated);
    if (!res.stateMsg.empty()) ShowMessage(res.stateMsg);
}

void ControllerBase::DropRewards(const ResponseBase& res) {
    for (const Reward& reward : res.rewards) LobbyReactions::instance().DropReward(reward);
}

}  // namespace crystalhold
