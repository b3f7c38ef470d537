#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace crystalhold {

/// Loads the design tables as early as possible, and keeps icon lists by position. It lasts for the run.
class DataManager : public Component {
public:
    SpriteFrames towerIconData;
    SpriteFrames equipIconData;
    SpriteFrames gradeImageData;

    static DataManager* Instance();

    /// An id outside the list gives its first sprite, and an empty list none.
    const Sprite* GetTowerSprite(int id) const { return Pick(towerIconData, id); }
    const Sprite* GetEquipSprite(int id) const { return Pick(equipIconData, id); }
    const Sprite* GetGradeSprite(int id) const { return Pick(gradeImageData, id); }

private:
    void Awake() override;

    static const Sprite* Pick(const SpriteFrames& sprites, int id);
};

}  // namespace crystalhold
