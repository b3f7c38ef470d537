#pragma once

#include <optional>

#include "battle/drops/drop_item_info.h"
#include "engine/core/component.h"

namespace crystalhold {

class MonsterUnit;
class StageManager;

/// Rolls what a dead monster leaves behind, and credits what the hero picks up.
class DropItemManager final : public Component {
public:
    void Initialize(StageManager& stageMgr) { _stageMgr = &stageMgr; }
    void OnStageStart() { _accumulatedGold = 0; }

    /// The gold picked up in this battle. It reaches the record with the stage's end.
    int accumulatedGold() const { return _accumulatedGold; }

    void TryToDropItem(const MonsterUnit& monster) const;
    void GainDropItem(DropItemInfo& info);

private:
    std::optional<DropItemInfo> RollDrop(const MonsterUnit& monster) const;

    StageManager* _stageMgr = nullptr;
    int _accumulatedGold = 0;
};

}  // namespace crystalhold
