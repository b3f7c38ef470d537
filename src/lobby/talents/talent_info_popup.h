#pragma once

#include "lobby/widgets/popup_ui.h"

namespace crystalhold {

class Image;
class TalentSlot;
class Text;

/// What a talent does and costs, with the button to open or return it. A successful request closes it.
class TalentInfoPopup : public PopupUI {
public:
    Text* nameText = nullptr;
    Text* descText = nullptr;
    Text* costText = nullptr;
    Image* iconImage = nullptr;
    Image* slotImage = nullptr;
    Image* costPropertyImage = nullptr;

    // One of these shows at a time.
    GameObject* exposedObj = nullptr;
    GameObject* canOpenObj = nullptr;
    GameObject* acquiredObj = nullptr;  ///< For an open talent that cannot be returned.
    GameObject* returnObj = nullptr;

    /// Optional. Shows with `canOpenObj` when the talent could be returned afterwards.
    GameObject* canReturnObj = nullptr;

    /// Null outside the lobby.
    static TalentInfoPopup* instance();

    /// Opens the popup for a cell.
    void Init(TalentSlot& slot);
    void Close();
    void OnClickUpgrade();
    void OnClickReturn();

private:
    void Awake() override;

    Handle<TalentSlot> _slot;
};

}  // namespace crystalhold
