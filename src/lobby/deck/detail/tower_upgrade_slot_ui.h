#pragma once

#include <string>

#include "engine/core/component.h"

namespace crystalhold {

class Image;
class Text;
struct TowerModel;

/// One of a tower's five upgrades, with the level that unlocks it. It is empty when the table has none for that level.
class TowerUpgradeSlotUI : public Component {
public:
    Image* background = nullptr;
    Image* icon = nullptr;
    Text* levelText = nullptr;
    GameObject* lockedImage = nullptr;

    /// Raised with the upgrade's explanation and the slot's index.
    Event<const std::string&, int> onClick;

    void Init(const TowerModel& tower, int id);
    void OnClick() const { onClick.Raise(_upgradeInfo, _id); }

private:
    std::string _upgradeInfo;
    int _id = 0;
};

}  // namespace crystalhold
