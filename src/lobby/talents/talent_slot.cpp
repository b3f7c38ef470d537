/*
 * Draws one talent cell from the table and the player's record. Init works out the type and the
 * open state, keeps them and picks the art by them. OnClick passes the cell to the popup, which
 * reads the kept values, so they are as fresh as the last Init.
 */
#include "lobby/talents/talent_slot.h"

#include "engine/ui/graphics/image.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/record/talent_util.h"
#include "foundation/record/user_play_model.h"
#include "foundation/tables/static_data_manager.h"
#include "lobby/talents/talent_info_popup.h"

namespace crystalhold {
namespace {

TalentOpenType StateOf(const UserPlayModel& user, int talentId) {
    // An open talent is settled first, so CanOpenTalent is asked only about those not yet
    // acquired.
    if (user.IsOpenedTalent(talentId)) return TalentOpenType::acquired;
    return TalentUtil::CanOpenTalent(user, talentId) ? TalentOpenType::canOpen : TalentOpenType::exposed;
}

}  // namespace

void TalentSlot::Init(int talentId) {
    _talentId = talentId;
    _data = StaticDataManager::instance().GetTalentData(talentId);
    _type = _data->isMain() ? TalentType::main : TalentType::normal;
    _openType = StateOf(UserPlayModel::main(), talentId);

    slotBoundary->SetActive(_openType == TalentOpenType::acquired && AssetLoader::Version() == AssetVersion::Version3);
    iconImage->sprite = AssetLoader::LoadTalentIcon(static_cast<int>(_data->optionId));
    // White is set outright so that a cell loses its tint when its talent comes within reach.
    iconImage->color = _openType == TalentOpenType::exposed ? exposedTint : colors::white;
    slotImage->sprite = AssetLoader::LoadTalentSlotImage(_type, _openType);
}

void TalentSlot::OnClick() {
    TalentInfoPopup::instance()->Init(*this);
    AudioManager::Play(AudioManager::Clcik2);
}

}  // namespace crystalhold
