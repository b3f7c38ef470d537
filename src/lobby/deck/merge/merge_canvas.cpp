/*
 * Drives the merge popup: taps change the selection, UpdateUI redraws everything from it, and a
 * confirmed merge is sent off with the ids of the picked items. The selection is the one source of
 * what is shown, so whatever changes it must call UpdateUI afterwards. The inventory list is
 * filled once during loading, then refreshed through UpdateUI while it is live. Init and Close
 * switch the list on and off together with the popup.
 */
#include "lobby/deck/merge/merge_canvas.h"

#include "engine/core/live.h"
#include "engine/text/format.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/startup/game_manager.h"
#include "lobby/deck/inventory/equip_list_ui.h"
#include "lobby/widgets/slot_ui.h"
#include "progression/controllers/equip_controller.h"

namespace crystalhold {
namespace {

constexpr std::string_view colorVersion1 = "42FF00";
constexpr std::string_view colorVersion2 = "53FFC5";
constexpr std::string_view colorVersion3 = "42FF00";

constexpr float statGainPerGrade = 0.2f;

std::string Highlighted(std::string_view text) {
    const AssetVersion version = AssetLoader::Version();
    const std::string_view color = version == AssetVersion::Version1   ? colorVersion1
                                   : version == AssetVersion::Version2 ? colorVersion2
                                                                       : colorVersion3;
    return Format("<color=#{0}>{1}</color>", color, text);
}

}  // namespace

MergeCanvas* MergeCanvas::Instance() {
    return Live<MergeCanvas>::Get();
}

void MergeCanvas::Awake() {
    Live<MergeCanvas>::Set(*this);
    equipListUI->SetClickEvent([this](SlotUI& slot) { OnClickEquipSlot(slot); });
    // The check reads `_selection` when it is called, so the marks follow later picks without
    // being set again. The filter differs: it holds a copy, and UpdateUI has to renew it.
    equipListUI->SetCheck([this](const EquipModel& item) { return _selection.Holds(item); });
}

Task<> MergeCanvas::PrepareList() const {
    // Making a thousand tiles takes several frames' time, which nobody notices while the lobby loads.
    co_await GameManager::WaitForInit();
    // Called directly, because the list is still disabled at this point and does not follow the
    // record by itself.
    equipListUI->OnEquipChanged();
}

void MergeCanvas::Init() {
    Show();
    _selection = {};
    // Merge leaves the effect active after a success, so it has to be switched off for a new
    // opening.
    mergeEffect->SetActive(false);
    // Hands the list the filter and sorting of the empty selection before the list is enabled. The
    // sorting type is not reset, so the player's choice lasts from one opening to the next.
    UpdateUI();
    equipListUI->SetEnabled(true);
    listView->Rewind();
}

void MergeCanvas::Close() {
    Hide();
    equipListUI->SetEnabled(false);
}

void MergeCanvas::OnClickEquipSlot(SlotUI& slot) {
    const MergeSelection::Item& item = slot.equipData();
    // A tap on an empty place stops here, before Toggle, which dereferences the item when it tests
    // a material. When Toggle refuses, nothing has changed and no redraw is needed.
    if (!item || !_selection.Toggle(item)) return;

    // The materials that fit a new main item move to the head of the list.
    if (item == _selection.mainItem() && _selection.canRise()) listView->Rewind();
    UpdateUI();
}

void MergeCanvas::OnClickSort() {
    _sortingType = OtherSorting(_sortingType);
    AudioManager::Play(AudioManager::Clcik2);
    UpdateUI();
}

void MergeCanvas::UpdateUI() {
    sortText->SetText(SortCaption(_sortingType));
    mainEquipSlot->Init(_selection.mainItem());
    pickHint->SetActive(!_selection.mainItem());
    materialHint->SetActive(_selection.canRise() && !_selection.isComplete());
    topGradeHint->SetActive(_selection.mainItem() && !_selection.canRise());
    mergeButton->SetActive(_selection.isComplete());
    ShowPlaces();
    ShowPreview();

    // The filter is a snapshot of the selection, so it is built anew on each update, before the
    // refresh that uses it.
    equipListUI->SetFilter(_selection.Filter());
    equipListUI->SetSorting(_sortingType);
    if (equipListUI->isLive()) equipListUI->OnEquipChanged();
}

void MergeCanvas::ShowPlaces() {
    std::vector<MergeSelection::Item> places = _selection.Places();
    // Without a recipe there are no places. Padding with nulls up to the number of slots shows
    // them all as empty instead of hiding them. With a recipe for two materials and four slots,
    // the last two are hidden.
    if (!_selection.canRise()) places.resize(matrialEquipSlotList.size());

    for (std::size_t index = 0; index < matrialEquipSlotList.size(); ++index) {
        if (index < places.size()) {
            matrialEquipSlotList[index]->Init(places[index]);
        } else {
            matrialEquipSlotList[index]->object().SetActive(false);
        }
    }
}

void MergeCanvas::ShowPreview() {
    const MergeSelection::Item& item = _selection.mainItem();
    MergeSelection::Item result;
    std::string maxLevel;
    std::string mainStat;
    std::string nextAbility;
    if (_selection.canRise()) {
        // A throwaway model for the preview: it has the main item's id and level but the next
        // grade, and it does not enter the record.
        result = std::make_shared<EquipModel>(
            EquipModel{.equipId = item->equipId, .grade = item->grade + 1, .level = item->level});
        // A main stat of 50 is previewed with a gain of 10.
        const float gain = static_cast<float>(item->mainStat()) * statGainPerGrade;
        maxLevel = Format("Max Lv. {0} {1}", item->maxLevel(), Highlighted("(+10)"));
        mainStat = Format("{0} {1} {2}", item->GetsStatText(), item->mainStat(), Highlighted(Format("(+{0})", gain)));
        nextAbility = Highlighted(item->GetEquipOptionText(result->grade));
    } else if (item) {
        maxLevel = Format("MaxLv. {0}", item->maxLevel());
        mainStat = Format("{0} {1}", item->GetsStatText(), item->mainStat());
    }

    nameText->SetText(item ? item->name() : std::string());
    maxLevelText->SetText(std::move(maxLevel));
    mainStatText->SetText(std::move(mainStat));
    nextAbilityText->SetText(std::move(nextAbility));
    resultEquipSlot->Init(result);
    slotBackcgroundEffectObj->SetActive(result != nullptr);
}

void MergeCanvas::OnClickMerge() {
    if (_selection.isComplete()) StartTask(Merge());
}

Task<> MergeCanvas::Merge() {
    std::vector<int> materialIds;
    for (const MergeSelection::Item& material : _selection.Places()) {
        // Places may hold nulls, which have no id to send.
        if (material) materialIds.push_back(material->instanceId);
    }

    // On success the used items are dropped from the selection. On failure the picks stay as they
    // were, so the player can try again.
    if (co_await EquipController::MergeEquip(_selection.mainItem()->instanceId, std::move(materialIds))) {
        _selection = {};
        AudioManager::Play(AudioManager::Upgrade);
        // Activation is what plays the effect. Switching it off first restarts it when an earlier
        // merge in the same opening left it active.
        mergeEffect->SetActive(false);
        mergeEffect->SetActive(true);
    }
    UpdateUI();
}

}  // namespace crystalhold
