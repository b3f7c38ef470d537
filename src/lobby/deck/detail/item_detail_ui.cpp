/*
 * Wires the four buttons to the handlers of the derived view and draws the parts that the views
 * share. A handler passes its request to `ChangeLoadout` or `LevelUp`, which run it as a routine
 * of this component and then call the view's own `Redraw`.
 */
#include "lobby/deck/detail/item_detail_ui.h"

#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/localize_data_manager.h"
#include "lobby/deck/detail/item_info_popup_ui.h"

namespace crystalhold {

// The four buttons must be set before the component is enabled, as they are dereferenced here.
void ItemDetailUI::OnEnable() {
    Listen(equipBtn->onClick, [this] { OnClickEquip(); });
    Listen(unequipBtn->onClick, [this] { OnClickUnequip(); });
    Listen(upgradeBtn->onClick, [this] { OnClickUpgrade(); });
    Listen(upgradeAllBtn->onClick, [this] { OnClickUpgradeAll(); });
}

void ItemDetailUI::ShowGrade(int grade) {
    popupGradeImage->sprite = AssetLoader::LoadPopupGradeUI(grade);
    popupGradeText->SetText(LocalizeDataManager::GetGrade(grade));
}

void ItemDetailUI::ShowEquipped(bool equipped) {
    equipBtn->object().SetActive(!equipped);
    unequipBtn->object().SetActive(equipped);
}

// Owning 50 at a cost of 120 gives "50/120" in the shortage colour; at exactly 120 it is white.
void ItemDetailUI::ShowCost(GameObject& box, Text& text, int owned, int cost) const {
    box.SetActive(cost > 0);
    text.SetText(cost > 0 ? Format("{0}/{1}", owned, cost) : "");
    text.color = owned < cost ? shortageColor : colors::white;
}

void ItemDetailUI::ChangeLoadout(Task<> request) {
    StartRoutine(CloseAfter(std::move(request)));
    AudioManager::Play(AudioManager::Clcik);
}

void ItemDetailUI::LevelUp(Task<> request) {
    StartRoutine(RedrawAfter(std::move(request)));
    AudioManager::Play(AudioManager::Upgrade);
}

Task<> ItemDetailUI::RedrawAfter(Task<> request) {
    co_await std::move(request);
    Redraw();
}

// Closes last, so the view has been redrawn with the new loadout before it goes.
Task<> ItemDetailUI::CloseAfter(Task<> request) {
    co_await RedrawAfter(std::move(request));
    ItemInfoPopupUI::instance()->Close();
}

}  // namespace crystalhold
