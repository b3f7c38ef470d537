/*
 * Makes the cells of the talent grid and keeps them up to date. Start builds one for each row of
 * the table and calls Init, which draws them all from the record. A click handler plays its sound
 * and starts a request, and RedrawAfter calls Init again once that is done.
 */
#include "lobby/talents/talent_panel_ui.h"

#include "engine/core/live.h"
#include "engine/text/format.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tables/static_data_manager.h"
#include "lobby/talents/talent_slot.h"
#include "progression/controllers/talent_controller.h"

namespace crystalhold {

TalentPanelUI* TalentPanelUI::instance() {
    return Live<TalentPanelUI>::Get();
}

void TalentPanelUI::Init() {
    // Before Start has run there are no cells, so a call from OnActivate that comes first does
    // nothing.
    for (int id = 0; id < std::ssize(_slots); ++id) {
        if (StaticDataManager::instance().GetTalentData(id) != nullptr) {
            _slots[id]->Init(id);
        } else {
            // TalentSlot::Init needs a row to read, so a gap in the ids hides its cell.
            _slots[id]->object().SetActive(false);
        }
    }
}

void TalentPanelUI::OnClickUpgradeSlot(const TalentSlot& slot) {
    AudioManager::Play(AudioManager::Upgrade);
    StartTask(RedrawAfter(TalentController::OpenTalent(slot.talentId())));
}

void TalentPanelUI::OnClickReturnSlot(const TalentSlot& slot) {
    AudioManager::Play(AudioManager::Upgrade);
    StartTask(RedrawAfter(TalentController::CloseTalent(slot.talentId())));
}

void TalentPanelUI::Awake() {
    Live<TalentPanelUI>::Set(*this);
}

void TalentPanelUI::Start() {
    const std::size_t talents = StaticDataManager::instance().GetTalentDataList().size();
    for (std::size_t id = 0; id < talents; ++id) {
        const GameObject& cell = GameObject::Build(Format("Talent{0}", id), talentSlotPrefab, talentSlotParent);
        // Cells are added in the order of their ids, which lets Init use the index as the id.
        _slots.push_back(cell.Get<TalentSlot>());
    }
    Init();
}

Task<> TalentPanelUI::RedrawAfter(Task<> request) {
    co_await std::move(request);
    Init();
}

}  // namespace crystalhold
