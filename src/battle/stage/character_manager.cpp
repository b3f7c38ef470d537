/*
 * Creates the hero and the nexus and passes stage events on to them. Initialize must come before
 * placing, since both units are set up with the stage. The event methods do nothing for a unit
 * that has not been placed.
 */
#include "battle/stage/character_manager.h"

#include "battle/model/stage_stat_calculator.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/nexus_unit.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

void CharacterManager::PlaceCharacter() {
    if (_character != nullptr) _character->object().Destroy();
    _character = &AssetLoader::LoadCharacterUnit<CharacterUnit>();
    _character->Initialize(*_stageMgr);
}

void CharacterManager::PlaceNexus(Vec2 position) {
    if (_nexus != nullptr) _nexus->object().Destroy();
    _nexus = &AssetLoader::LoadNexus<NexusUnit>();
    _nexus->Initialize(*_stageMgr, StageStatCalculator::GetNexusHp(*_stageMgr));
    _nexus->transform().SetLocalPosition(position);
}

void CharacterManager::OnWaveEnd() const {
    if (_nexus != nullptr) _nexus->OnWaveEnd();
}

void CharacterManager::OnChangeCharacterMaxHp() const {
    if (_character != nullptr) _character->UpdateMaxHp();
}

void CharacterManager::OnChangeNexusMaxHp() const {
    // The maximum is worked out afresh from the stage, by the same calculation as at placing.
    if (_nexus != nullptr) _nexus->SetMaxHp(StageStatCalculator::GetNexusHp(*_stageMgr));
}

}  // namespace crystalhold
