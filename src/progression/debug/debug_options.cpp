/*
 * Lists the debug console's actions in one table and carries them out. Simple ones pass straight
 * on to a controller, the battle or the ads service. Currency grants go round the request queue
 * and write both copies of the record themselves. Deck presets are a run of requests, and the
 * account reset deletes the record before it loads a new one.
 */
#include "progression/debug/debug_options.h"

#include <array>

#include "engine/math/scalar.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/links/battle_controls.h"
#include "foundation/services/outside_services.h"
#include "foundation/startup/game_manager.h"
#include "foundation/startup/login_controller.h"
#include "progression/controllers/character_controller.h"
#include "progression/controllers/equip_controller.h"
#include "progression/controllers/stage_controller.h"
#include "progression/controllers/tower_controller.h"
#include "progression/controllers/user_play_controller.h"
#include "progression/save/local_dummy_server.h"
#include "progression/services/local_service_base.h"

namespace crystalhold {
namespace {

// Both copies must change, because responses carry totals. If only the client copy went from 500
// to 1500 dia, a later cost of 100 would be answered with the server's 400 and wipe out the grant.
void AddToBothCopies(int UserPlayModel::* currency, int amount) {
    for (UserPlayModel* record : {LocalDummyServer::data(), &UserPlayModel::main()}) {
        // The server copy is null while no record is loaded, as just after a reset.
        if (record != nullptr) record->*currency = SaturatingAdd(record->*currency, amount);
    }
    EventNotification::NotifyPropertyChanged();
}

}  // namespace

std::span<const DebugAction> DebugOptions::actions() {
    // Static, so that the returned span stays valid after the call.
    static constexpr auto all = std::to_array<DebugAction>({
        {"OpenStage", "아웃게임", "스테이지 모두 개방", &OpenStage},
        {"GainDia", "아웃게임", "다이아 +1000", &GainDia},
        {"GainTalentCoin", "아웃게임", "진화 코인 +100", &GainTalentCoin},
        {"GainTowers", "타워", "모든 타워 조각 +100", &GainTowers},
        {"UpgradeTowers", "타워", "모든 타워 최대 강화", &UpgradeTowers},
        {"GainEquips", "장비", "장비 하나씩 추가", &GainEquips},
        {"GainFullEquips", "장비", "최대 강화 장비 하나씩 추가", &GainFullEquips},
        {"TowerSetting1", "세팅", "0~4번 타워 세팅", &TowerSetting1},
        {"TowerSetting2", "세팅", "5~9번 타워 세팅", &TowerSetting2},
        {"TowerSetting3", "세팅", "10~14번 타워 세팅", &TowerSetting3},
        {"ClearStage", "인게임", "현재 스테이지 클리어", &ClearStage},
        {"OpenUpgrade", "인게임", "증강체 추가", &OpenUpgrade},
        {"ChangeUpgrade", "인게임", "증강체 리롤", &ChangeUpgrade},
        {"ResetAccount", "초기화", "초기화", &ResetAccount},
        {"ShowMediationDebugger", "", "", &ShowMediationDebugger},
    });
    return all;
}

void DebugOptions::OpenStage() {
    StageController::OpenAllStage();
}

void DebugOptions::GainDia() {
    AddToBothCopies(&UserPlayModel::dia, 1000);
}

void DebugOptions::GainTalentCoin() {
    AddToBothCopies(&UserPlayModel::talentCoin, 100);
}

void DebugOptions::GainTowers() {
    TowerController::GainAllTower();
}

void DebugOptions::UpgradeTowers() {
    TowerController::UpgradeAllTower();
}

void DebugOptions::GainEquips() {
    EquipController::AddEquips();
}

void DebugOptions::GainFullEquips() {
    EquipController::AddFullEquips();
}

void DebugOptions::ClearStage() {
    BattleControls::instance().ClearStage();
}

void DebugOptions::OpenUpgrade() {
    BattleControls::instance().OpenUpgrade();
}

void DebugOptions::ChangeUpgrade() {
    BattleControls::instance().ChangeUpgrade();
}

void DebugOptions::ShowMediationDebugger() {
    OutsideServices::current().ads->ShowMediationDebugger();
}

void DebugOptions::SetDeck(int firstTowerId) {
    // Requests work in the order of their calls, so the whole deck is emptied before the first
    // tower goes in. With a `deckSize` of 5, a `firstTowerId` of 5 asks for towers 5 to 9.
    for (int towerId = 0; towerId < LocalServiceBase::towerKinds; ++towerId) {
        Detach(CharacterController::UnequipTower(towerId));
    }
    for (int slot = 0; slot < CharacterModel::deckSize; ++slot) {
        Detach(CharacterController::EquipTower(firstTowerId + slot));
    }
}

Task<> DebugOptions::ResetCountAsync() {
    // The record goes at once, without a turn in the queue, while the load waits for its own.
    // Requests still to be served before the load find no record and fail.
    LocalDummyServer::DeleteUserData();
    co_await UserPlayController::LoadPlayData(LoginController::instance().userId);
    // No scene is loaded while the asset version is `None`.
    if (AssetLoader::Version() != AssetVersion::None) {
        GameManager::LoadMainScene(static_cast<int>(AssetLoader::Version()));
    }
}

}  // namespace crystalhold
