/*
 * Shows one talent in a popup and passes its button clicks on. Init reads everything from the
 * given TalentSlot, so that cell must have been drawn first, and remembers it. The click handlers
 * hand the remembered slot to TalentPanelUI, which sends the request and redraws the grid.
 */
#include "lobby/talents/talent_info_popup.h"

#include "engine/core/live.h"
#include "engine/text/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/tables/talent_data.h"
#include "lobby/talents/talent_panel_ui.h"
#include "lobby/talents/talent_slot.h"

namespace crystalhold {

TalentInfoPopup* TalentInfoPopup::instance() {
    return Live<TalentInfoPopup>::Get();
}

void TalentInfoPopup::Init(TalentSlot& slot) {
    Show();
    _slot = &slot;

    const TalentStaticData& data = slot.data();
    const int option = static_cast<int>(data.optionId);
    nameText->SetText(Format(LocalizeDataManager::GetTalentName(option)));
    descText->SetText(Format(LocalizeDataManager::GetTalentDesc(option), data.value));
    // Only the sprites are taken over, not the colour, so the tint of a talent out of reach stays
    // in the grid.
    iconImage->sprite = slot.iconImage->sprite;
    slotImage->sprite = slot.slotImage->sprite;

    const bool isMain = slot.type() == TalentType::main;
    costText->SetText(Format("x {0}", data.cost));
    costPropertyImage->sprite = AssetLoader::LoadPropertyIcon(isMain ? PropertyType::TalentCoin : PropertyType::Gold);

    const TalentOpenType state = slot.openType();
    exposedObj->SetActive(state == TalentOpenType::exposed);
    canOpenObj->SetActive(state == TalentOpenType::canOpen);
    // An acquired talent splits by its type: a main one gets the return button, a normal one just
    // the status.
    acquiredObj->SetActive(state == TalentOpenType::acquired && !isMain);
    returnObj->SetActive(state == TalentOpenType::acquired && isMain);
    // Main talents alone can be returned, so the note appears before such a one is opened.
    if (canReturnObj != nullptr) canReturnObj->SetActive(state == TalentOpenType::canOpen && isMain);
}

void TalentInfoPopup::Close() {
    Hide();
}

void TalentInfoPopup::OnClickUpgrade() {
    // The slot comes from Init, so the popup must have been opened for a cell before a click
    // arrives.
    TalentPanelUI::instance()->OnClickUpgradeSlot(*_slot);
}

void TalentInfoPopup::OnClickReturn() {
    TalentPanelUI::instance()->OnClickReturnSlot(*_slot);
}

void TalentInfoPopup::Awake() {
    Live<TalentInfoPopup>::Set(*this);
}

}  // namespace crystalhold
