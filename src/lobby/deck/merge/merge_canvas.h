#pragma once

#include <vector>

#include "lobby/deck/inventory/sorting_type.h"
#include "lobby/deck/merge/merge_selection.h"
#include "lobby/widgets/popup_ui.h"

namespace crystalhold {

class EquipListUI;
class ScrollView;
class SlotUI;
class Text;

/// The popup in which an item is raised by a grade, at the price of other items. It previews the result, and offers the
/// merge once every place is filled. There is one in a lobby.
class MergeCanvas : public PopupUI {
public:
    SlotUI* mainEquipSlot = nullptr;
    std::vector<SlotUI*> matrialEquipSlotList;  ///< As many as any grade asks for.
    SlotUI* resultEquipSlot = nullptr;
    GameObject* slotBackcgroundEffectObj = nullptr;  ///< Shown behind a result.
    Text* nameText = nullptr;
    Text* maxLevelText = nullptr;
    Text* mainStatText = nullptr;
    Text* nextAbilityText = nullptr;
    GameObject* pickHint = nullptr;      ///< Shown until there is a main item.
    GameObject* materialHint = nullptr;  ///< Shown while the merge lacks materials.
    GameObject* topGradeHint = nullptr;  ///< Shown for a main item that cannot rise.
    GameObject* mergeButton = nullptr;
    GameObject* mergeEffect = nullptr;  ///< Plays whenever it is activated.
    Text* sortText = nullptr;
    EquipListUI* equipListUI = nullptr;  ///< Enabled, and so following the record, only while the popup is open.
    ScrollView* listView = nullptr;

    static MergeCanvas* Instance();

    /// Opens the popup with nothing picked.
    void Init();
    void Close();

    void OnClickEquipSlot(SlotUI& slot);
    void OnClickSort();
    void OnClickMerge();
    void UpdateUI();

private:
    void Awake() override;
    void Start() override { StartTask(PrepareList()); }

    Task<> PrepareList() const;
    void ShowPlaces();
    void ShowPreview();
    Task<> Merge();

    MergeSelection _selection;
    SortingType _sortingType = SortingType::Grade;
};

}  // namespace crystalhold
