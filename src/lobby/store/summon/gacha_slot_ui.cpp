/*
 * Fills one place of the summon reveal from a tower or an item and plays its sound. Both Init
 * overloads settle the count text first and leave the fields they share to Show, which turns on
 * the object and its card. Hide turns the card off and may leave the outer object active.
 */
#include "lobby/store/summon/gacha_slot_ui.h"

#include "engine/core/game_object.h"
#include "engine/text/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/record/equip_model.h"
#include "foundation/record/tower_model.h"

namespace crystalhold {

void GachaSlotUI::Hide(bool reserved) {
    cardObj->SetActive(false);
    object().SetActive(reserved);
}

void GachaSlotUI::Init(const TowerModel& tower, bool isNew) {
    countText->object().SetActive(true);
    countText->SetText(Format("x {0}", tower.cardCount));
    Show(tower.rarity(), AssetLoader::LoadTowerIcon(tower.towerId), tower.name(), isNew);
}

void GachaSlotUI::Init(const EquipModel& equip, bool isNew) {
    // Places are used again by later reveals, so a count left by a tower has to be hidden here.
    countText->object().SetActive(false);
    Show(equip.grade, AssetLoader::LoadEquipIcon(equip.equipId), equip.name(), isNew);
}

void GachaSlotUI::Show(int grade, const Sprite* picture, std::string name, bool isNew) {
    gradeImage->sprite = AssetLoader::LoadGradeUI(grade);
    icon->sprite = picture;
    nameText->SetText(std::move(name));
    isNewObj->SetActive(isNew);
    object().SetActive(true);
    cardObj->SetActive(true);
    AudioManager::Play(isNew ? AudioManager::GachaSlot2 : AudioManager::GachaSlot);
}

}  // namespace crystalhold
