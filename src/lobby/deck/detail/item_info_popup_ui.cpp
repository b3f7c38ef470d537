#include "lobby/deck/detail/item_info_popup_ui.h"

#include "engine/core/live.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/audio_manager.h"
#include "lobby/deck/detail/equip_detail_ui.h"
#include "lobby/deck/detail/tower_detail_ui.h"

namespace crystalhold {

ItemInfoPopupUI* ItemInfoPopupUI::instance() {
    return Live<ItemInfoPopupUI>::Get();
}

void ItemInfoPopupUI::Awake() {
    Live<ItemInfoPopupUI>::Set(*this);
    _canvas = object().Get<Canvas>();
}

void ItemInfoPopupUI::Init(std::shared_ptr<EquipModel> equip) {
    Open(false);
    equipDetailUI->Init(std::move(equip));
}

void ItemInfoPopupUI::Init(std::shared_ptr<TowerModel> tower, std::function<void(int)> onSwapTower) {
    Open(true);
    towerDetailUI->Init(std::move(tower));
    towerDetailUI->SetSwapTowerEvent(std::move(onSwapTower));
}

void ItemInfoPopupUI::Open(bool forTower) {
    _canvas->SetEnabled(true);
    equipDetailUI->object().SetActive(!forTower);
    towerDetailUI->object().SetActive(forTower);
}

void ItemInfoPopupUI::Close() {
    _canvas->SetEnabled(false);
    // A late answer must not close, or draw over, what the player opens next. Its request runs on.
    equipDetailUI->StopAllRoutines();
    towerDetailUI->StopAllRoutines();
    AudioManager::Play(AudioManager::Clcik2);
}

}  // namespace crystalhold
