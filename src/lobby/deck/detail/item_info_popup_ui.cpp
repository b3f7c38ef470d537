#include "lobby/deck/detail/item_info_popup_ui.h"

#include "engine/core/live.h"
#include "lobby/deck/detail/equip_detail_ui.h"
#include "lobby/deck/detail/tower_detail_ui.h"

namespace crystalhold {

ItemInfoPopupUI* ItemInfoPopupUI::instance() {
    return Live<ItemInfoPopupUI>::Get();
}

void ItemInfoPopupUI::Awake() {
    Live<ItemInfoPopupUI>::Set(*this);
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
    Show();
    equipDetailUI->object().SetActive(!forTower);
    towerDetailUI->object().SetActive(forTower);
}

void ItemInfoPopupUI::Close() {
    Hide();
    // A late answer must not close, or draw over, what the player opens next. Its request runs on.
    equipDetailUI->StopAllRoutines();
    towerDetailUI->StopAllRoutines();
}

}  // namespace crystalhold
