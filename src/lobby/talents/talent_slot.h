#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

class Image;
struct TalentStaticData;

/// One cell of the talent grid. Its frame tells whether the talent is open, can be opened or is out of reach.
class TalentSlot : public Component {
public:
    Image* iconImage = nullptr;
    Image* slotImage = nullptr;
    GameObject* slotBoundary = nullptr;  ///< Highlights an open talent, in art version 3 only.
    Color exposedTint;                   ///< Of the icon of a talent that is out of reach.

    /// Draws the talent as the record has it now. The table must have its row.
    void Init(int talentId);
    void OnClick();

    int talentId() const { return _talentId; }
    TalentType type() const { return _type; }
    TalentOpenType openType() const { return _openType; }
    const TalentStaticData& data() const { return *_data; }

private:
    int _talentId = 0;
    TalentType _type = TalentType::normal;
    TalentOpenType _openType = TalentOpenType::exposed;
    const TalentStaticData* _data = nullptr;
};

}  // namespace crystalhold
