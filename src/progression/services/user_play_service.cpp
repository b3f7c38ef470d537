/*
 * Prepares the player when the game loads and holds the one path by which things are granted.
 * `GetUserPlayData` works on the server copy in place and hands out a copy at the end. Grants go
 * through `AddProperty`, which changes the player and records the same change in the caller's
 * `ResponseUpdateData`, so several grants can share one answer.
 */
#include "progression/services/user_play_service.h"

#include "engine/core/log.h"
#include "engine/core/run_scoped.h"
#include "engine/io/preferences.h"
#include "engine/math/scalar.h"
#include "engine/platform/application.h"
#include "foundation/tables/static_data_manager.h"
#include "progression/save/local_dummy_server.h"
#include "progression/services/equip_service.h"

namespace crystalhold {
namespace {

constexpr int startingDia = 100;
constexpr int startingGold = 1000;
constexpr int startingWeapon = 4;

/// Without energy: the recovery clock stands at the zero date, so the first update fills it.
UserPlayModel NewPlayer() {
    UserPlayModel user;
    user.userId = 1;
    user.dia = startingDia;
    user.gold = startingGold;
    // The character refers to its weapon by the id of the instance just made, not by the row
    // number in the table, so the item has to be added first.
    user.character.weaponInstanceId = EquipService::AddEquip(user, startingWeapon, 0).instanceId;
    // The same ids go into the owned towers and into the deck, so the deck names nothing that the
    // player lacks.
    for (int towerId = 0; towerId < CharacterModel::deckSize; ++towerId) {
        user.towerList.push_back(std::make_shared<TowerModel>(TowerModel{.towerId = towerId, .cardCount = 1}));
        user.character.towers.push_back(towerId);
    }
    return user;
}

/// The first card of a tower that is not owned is the tower itself.
bool AddTowerCards(UserPlayModel& user, int towerId, int cards, ResponseUpdateData& updated) {
    // Checked first, so that an id without a row never enters the player's list.
    if (StaticDataManager::instance().GetTowerData(towerId) == nullptr) return false;

    auto tower = user.GetTowerById(towerId);
    if (!tower) {
        tower = user.towerList.emplace_back(std::make_shared<TowerModel>(TowerModel{.towerId = towerId}));
        // Three cards of a new tower become the tower and 2 cards. A single card leaves 0 to add,
        // but the tower is still reported.
        --cards;
    }
    tower->cardCount = SaturatingAdd(tower->cardCount, cards);
    // Reported last, with the final count of cards.
    updated.Report(*tower);
    return true;
}

}  // namespace

UserPlayModel UserPlayService::GetUserPlayData() {
    if (!LocalDummyServer::LoadUserData()) LocalDummyServer::SetData(NewPlayer());
    // The record before the newest one is kept aside or stored again by now, and the files may change.
    RunScoped<Preferences>().ReleaseWrites();

    // Valid only now that a player has been loaded or made above.
    UserPlayModel& user = *LocalDummyServer::data();
    // Filled in once and then kept, so it names the version in which this player was first loaded
    // with the field empty.
    if (user.startClientVersion.empty()) user.startClientVersion = Application::version();
    user.UpdateTalentHash();
    user.UpdateTalentStat();
    // Its answer can be dropped, because the changes are already in `user`. It has to run before
    // the copy is taken, or the caller would get the old offers.
    UpdateDailyStore(user);
    return CopySerializableData(user);
}

ResponseBase UserPlayService::GainProperty(UserPlayModel& user, PropertyType property, int index, int value) {
    ResponseUpdateData updated;
    AddProperty(user, property, index, value, updated);
    return ResponseBase::Success(std::move(updated));
}

bool UserPlayService::AddProperty(UserPlayModel& user, PropertyType property, int index, int value,
                                  ResponseUpdateData& updated) {
    // Keeps a grant from ever taking something away.
    if (value < 1) return false;

    switch (property) {
        case PropertyType::Dia: updated.Add(user, UserModelField::dia, value); return true;
        case PropertyType::Gold: updated.Add(user, UserModelField::gold, value); return true;
        case PropertyType::Energy: updated.Add(user, UserModelField::energy, value); return true;
        case PropertyType::Exp: updated.Add(user, UserModelField::exp, value); return true;
        case PropertyType::Scroll: updated.Add(user, UserModelField::scroll, value); return true;
        case PropertyType::TalentCoin: updated.Add(user, UserModelField::talentCoin, value); return true;
        // A flag and not a count: the amount is ignored, and a second grant changes nothing.
        case PropertyType::AD: updated.Set(user, UserModelField::adRemoved, 1); return true;
        case PropertyType::Tower: return AddTowerCards(user, index, value, updated);
        case PropertyType::Equip: Log::Error("아직 안됨"); return false;
        default: return false;
    }
}

}  // namespace crystalhold
