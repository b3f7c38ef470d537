/*
 * Changes the player's loadout, which is one weapon, one armor and a deck of tower ids. The
 * operations test ownership and the state of the slot or deck first, so a refused one leaves the
 * record as it was. Those that succeed end in `ChangedLoadout`, which reads the character after
 * the change and answers with all of it.
 */
#include "progression/services/character_service.h"

#include <algorithm>

namespace crystalhold {
namespace {

ResponseBase ChangedLoadout(const UserPlayModel& user) {
    return ResponseBase::Success({.character = {user.character}});
}

// Refusing a tower that is in the deck already keeps the deck free of duplicates.
bool CanJoinDeck(const UserPlayModel& user, int towerId) {
    return user.GetTowerById(towerId) != nullptr && !user.character.IsEqiuppedTower(towerId);
}

}  // namespace

CharacterService::EquipItemResponse CharacterService::EquipItem(UserPlayModel& user, int instanceId) {
    const auto item = user.GetEquipByInstanceId(instanceId);
    if (!item) return {ResponseBase::Failure()};

    switch (item->type()) {
        // The item worn before is simply overwritten and stays in the player's list.
        case EquipType::Weapon: user.character.weaponInstanceId = instanceId; break;
        case EquipType::Body: user.character.armorInstanceId = instanceId; break;
        default: return {ResponseBase::Failure()};
    }
    return {ChangedLoadout(user)};
}

CharacterService::EquipItemResponse CharacterService::UnequipItem(UserPlayModel& user, int instanceId) {
    if (!user.GetEquipByInstanceId(instanceId) || !user.character.TakeOff(instanceId)) return {ResponseBase::Failure()};
    return {ChangedLoadout(user)};
}

CharacterService::EquipTowerResponse CharacterService::EquipTower(UserPlayModel& user, int towerId) {
    std::vector<int>& deck = user.character.towers;
    if (!CanJoinDeck(user, towerId) || std::ssize(deck) >= CharacterModel::deckSize) return {ResponseBase::Failure()};

    deck.push_back(towerId);
    return {ChangedLoadout(user)};
}

CharacterService::EquipTowerResponse CharacterService::UnequipTower(UserPlayModel& user, int towerId) {
    std::vector<int>& deck = user.character.towers;
    const auto place = std::ranges::find(deck, towerId);
    if (!user.GetTowerById(towerId) || place == deck.end()) return {ResponseBase::Failure()};

    // Later towers move down a place: 4, 7, 9 without 7 becomes 4, 9.
    deck.erase(place);
    return {ChangedLoadout(user)};
}

CharacterService::EquipTowerResponse CharacterService::SwapTower(UserPlayModel& user, int towerId, int index) {
    std::vector<int>& deck = user.character.towers;
    // The index must name an occupied place, so a swap cannot lengthen the deck.
    if (!CanJoinDeck(user, towerId) || index < 0 || index >= std::ssize(deck)) return {ResponseBase::Failure()};

    deck[index] = towerId;
    return {ChangedLoadout(user)};
}

}  // namespace crystalhold
