#pragma once

#include <string>

#include "engine/core/component.h"

namespace crystalhold {

class Image;
class Text;
struct EquipModel;
struct Sprite;
struct TowerModel;

/// The place of one result in the summon reveal.
class GachaSlotUI : public Component {
public:
    GameObject* cardObj = nullptr;  ///< Holds all the rest.
    Image* gradeImage = nullptr;
    Image* icon = nullptr;
    Text* nameText = nullptr;
    Text* countText = nullptr;
    GameObject* isNewObj = nullptr;

    /// Shows nothing. A reserved place keeps its room, so that those before it stay put when it is filled.
    void Hide(bool reserved = false);

    /// Each shows the result and plays its sound.
    void Init(const TowerModel& tower, bool isNew);
    void Init(const EquipModel& equip, bool isNew);

private:
    void Show(int grade, const Sprite* picture, std::string name, bool isNew);
};

}  // namespace crystalhold
