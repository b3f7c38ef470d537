#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class Canvas;
class Image;
class TalentSlot;
class Text;

/// What a talent does and costs, with the button to open or return it. A successful request closes it.
class TalentInfoPopup : public Component {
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

    Canvas* _canvas = nullptr;
    Handle<TalentSlot> _slot;
};

}  // namespace crystalhold
