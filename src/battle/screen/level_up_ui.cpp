/*
 * Runs the choice of an upgrade after a level-up. Open stops the time, holds back the toasts and
 * fills the cards. A tap on a card goes through its slot to the panel, which passes the upgrade to
 * the stage and then logs it. Initialize must come first, because the slots need their parent and
 * the panel needs its stage.
 */
#include "battle/screen/level_up_ui.h"

#include "battle/model/battle_player.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/upgrade_selector.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/services/analytics/analytics_manager.h"

namespace crystalhold {
namespace {

/// What the analytics hear in place of an upgrade's id.
constexpr int randomTowerIndex = -1;

// The first two art versions leave the title off cards that add a tower; the others show it on
// every card.
bool ShowsTitle(const UpgradeStaticData& row) {
    const AssetVersion version = AssetLoader::Version();
    return row.ability != UpgradeAbilityType::AddTower ||
           (version != AssetVersion::Version1 && version != AssetVersion::Version2);
}

}  // namespace

void LevelUpItemSlot::SetData(const BattleUpgrade& upgrade) {
    _data = upgrade;
    gradeImg->sprite = AssetLoader::LoadGradeUI(upgrade.data->grade);
    iconImg->sprite = AssetLoader::LoadUpgradeIcon(upgrade.data->icon);
    if (nameText != nullptr) {
        nameText->object().SetActive(ShowsTitle(*upgrade.data));
        nameText->SetText(upgrade.GetTitle());
    }
    infoText->SetText(upgrade.GetDesc());

    const bool addsTower = upgrade.data->ability == UpgradeAbilityType::AddTower;
    // The slots are reused, so the text is switched off again when a card no longer offers a
    // tower.
    towerText->object().SetActive(addsTower);
    if (addsTower) towerText->SetText(LocalizeDataManager::GetTowerDesc(upgrade.data->towerId));
}

void LevelUpItemSlot::OnClick() const {
    _parent->OnClickItem(*this);
}

void LevelUpUI::Initialize(StageManager& stageMgr) {
    _stageMgr = &stageMgr;
    for (LevelUpItemSlot* slot : itemList) slot->Initialize(*this);
}

void LevelUpUI::Open(const std::vector<BattleUpgrade>& items) {
    Time::SetTimeScale(0);
    _isOpened = true;
    // Open can run again while the panel is still up, and the hold already taken then carries on.
    if (!_toastHold) _toastHold.emplace();
    object().SetActive(true);
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        // Two offers on three slots hide the third slot; offers beyond the last slot are not
        // shown.
        itemList[i]->object().SetActive(i < items.size());
        if (i < items.size()) itemList[i]->SetData(items[i]);
    }
    if (items.empty()) _stageMgr->SelectLevelUpItem(nullptr);
    randomTowerButton->SetActive(UpgradeSelector::CanAddRandomTower(_stageMgr->player()));
}

void LevelUpUI::Close() {
    object().SetActive(false);
    _isOpened = false;
    // Dropping the hold ends it. The time is left alone here, since restarting it is up to the
    // stage.
    _toastHold.reset();
}

void LevelUpUI::OnClickItem(const LevelUpItemSlot& slot) const {
    AudioManager::Play(AudioManager::Upgrade_Click);

    // A copy, because the next choice that is owed refills the slot before the stage returns.
    const BattleUpgrade chosen = slot.data();
    _stageMgr->SelectLevelUpItem(&chosen);
    LogChoice(chosen.data->keyIndex);
}

void LevelUpUI::OnClickRandomTower() const {
    const std::optional<BattleUpgrade> tower = UpgradeSelector::GetRandomTowerUpgrade(_stageMgr->player());
    // Without a tower to give, the stage gets an empty choice, just as when Open has nothing to
    // offer. The tap is logged either way.
    _stageMgr->SelectLevelUpItem(tower ? &*tower : nullptr);
    LogChoice(randomTowerIndex);
}

void LevelUpUI::LogChoice(int upgradeIndex) const {
    // Both callers log after the stage has taken the choice, so the count is read as it stands
    // then.
    const std::int64_t gained = std::ssize(_stageMgr->player().gainUpgrades);
    AnalyticsManager::LogEvent(LogEventName::ingame_upgrade, {{"upgrade_index", upgradeIndex}, {"level", gained}});
}

}  // namespace crystalhold
