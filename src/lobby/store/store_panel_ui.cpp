/*
 * Fills the daily offers from the player record, keeps the countdown to their renewal and starts
 * the summons. The first full draw waits for the game to be ready; after that a loop renews the
 * countdown while the panel is enabled, and an event redraws the offers. When no time to the
 * renewal is given, UpdateRefreshTime starts the request for new offers, which ends in another
 * full draw.
 */
#include "lobby/store/store_panel_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/wait.h"
#include "engine/text/format.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/record/user_play_model.h"
#include "foundation/startup/game_manager.h"
#include "lobby/store/dia_purchase_item_ui.h"
#include "lobby/store/summon/gacha_system.h"
#include "progression/controllers/equip_controller.h"
#include "progression/controllers/tower_controller.h"
#include "progression/controllers/user_play_controller.h"
#include "progression/services/user_play_service.h"

namespace crystalhold {
namespace {

// The countdown shows whole seconds, so a tick of half a second lets it follow them closely even
// when a tick comes a little late.
constexpr float countdownTick = 0.5f;

Reward GoodsOf(const DailyItemModel& offer) {
    if (offer.type != PropertyType::Tower) return {offer.type, offer.amount};
    // Type and amount alone would not tell which tower is meant. An offer with index 3 and amount
    // 20 becomes 20 cards of tower 3.
    return {std::make_shared<TowerModel>(TowerModel{.towerId = offer.index, .cardCount = offer.amount}), offer.amount};
}

Task<> DrawEquipAsync(int num) {
    // This is taken before the draw is awaited, because the reveal needs what was owned until
    // then. An empty result opens no reveal.
    GachaSystem::Equips ownedBefore = UserPlayModel::main().equipList;
    const GachaSystem::Equips gained = co_await EquipController::GachaEquip(num);
    if (!gained.empty()) GachaSystem::Instance()->Draw(std::move(ownedBefore), gained);
}

Task<> DrawTowerAsync(int num) {
    GachaSystem::Towers ownedBefore = UserPlayModel::main().towerList;
    const std::vector<Reward> gained = co_await TowerController::GachaTower(num);
    if (!gained.empty()) GachaSystem::Instance()->DrawTowers(std::move(ownedBefore), gained);
}

}  // namespace

void StorePanelUI::UpdateStore() {
    const UserPlayModel& user = UserPlayModel::main();
    for (int i = 0; i < std::ssize(dailyStoreItemList); ++i) {
        DiaPurchaseItemUI& place = *dailyStoreItemList[i];
        const bool onOffer = i < std::ssize(user.dailyStoreItems);
        place.object().SetActive(onOffer);
        // Places beyond the last offer stay hidden, and reading an offer for them would run past
        // the end of the list.
        if (!onOffer) continue;

        const DailyItemModel& offer = user.dailyStoreItems[i];
        place.Init(GoodsOf(offer), offer.costType, offer.cost, offer.purchased, i);
    }

    dailyStoreRefreshBtn->SetActive(user.dailyRefreshCount > 0);
    dailyStoreRefreshCount->SetText(ToText(user.dailyRefreshCount));
}

void StorePanelUI::UpdateRefreshTime() {
    if (const std::optional<TimeSpan> left = UserPlayService::TimeToDailyUpdate(UserPlayModel::main())) {
        // Offers last up to two days, so the hours run past 24.
        const int wholeHours = static_cast<int>(left->totalHours());
        // With one day, three hours and five minutes left this reads 27:05:00.
        dailyStoreRefreshTime->SetText(Format("{0:00}:{1:00}:{2:00}", wholeHours, left->minutes(), left->seconds()));
    } else {
        dailyStoreRefreshTime->SetText("");
        StartTask(UpdateDailyTime());
    }
}

Task<> StorePanelUI::InitDailyStore() {
    co_await GameManager::WaitForInit();
    UpdateRefreshTime();
    UpdateStore();
}

void StorePanelUI::OnClickRefreshDailyStore() {
    UserPlayController::RefreshDailyStore();
}

void StorePanelUI::OnClickDrawEquip(int num) {
    StartTask(DrawEquipAsync(num));
}

void StorePanelUI::OnClickDrawTower(int num) {
    StartTask(DrawTowerAsync(num));
}

void StorePanelUI::OnEnable() {
    Listen(EventNotification::OnDailyStoreChanged(), [this] { UpdateStore(); });
    // The loop has no exit of its own, so the task is kept for OnDisable to reset.
    _countdown = CountDown();
}

Task<> StorePanelUI::CountDown() {
    while (true) {
        co_await RealDelay(countdownTick);
        UpdateRefreshTime();
    }
}

Task<> StorePanelUI::UpdateDailyTime() {
    co_await UserPlayController::UpdateDailyStore();
    co_await InitDailyStore();
}

}  // namespace crystalhold
