#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace crystalhold {

class EquipTypeImage;
class Image;
class Text;
struct EquipModel;
struct Reward;
struct TowerModel;

/// The tile that shows an owned item, an owned tower or a reward. Every part is optional.
class SlotUI : public Component {
public:
    using ClickHandler = std::function<void(SlotUI&)>;

    /// The grade whose frame shows an empty place.
    static constexpr int emptyGrade = -1;

    Image* gradeImage = nullptr;
    Image* icon = nullptr;
    Text* nameText = nullptr;
    Text* descText = nullptr;
    Text* levelText = nullptr;  ///< A reward's amount, too.
    GameObject* equipedObj = nullptr;
    GameObject* disabledObj = nullptr;
    GameObject* checkObj = nullptr;
    GameObject* selecteObj = nullptr;
    Text* mainStatText = nullptr;
    EquipTypeImage* equipTypeImage = nullptr;
    Image* cardCountFillImage = nullptr;
    Image* cardCountSliceFillImage = nullptr;
    Text* cardCountText = nullptr;

    /// Each also activates the tile. Null draws it empty.
    void Init(std::shared_ptr<EquipModel> equip);
    void Init(std::shared_ptr<TowerModel> tower);
    void Init(const Reward& reward);

    const std::shared_ptr<EquipModel>& equipData() const { return _equipData; }
    const std::shared_ptr<TowerModel>& towerData() const { return _towerData; }

    /// The cover is only for the eye: a blocked tile still takes taps.
    void SetBlock(bool blocked) const;
    void SetCheck(bool checked) const;
    void SetSelectObject(bool selected) const;

    void SetClickEvent(ClickHandler onClick) { _onClick = std::move(onClick); }
    void OnClick();

private:
    struct Face;

    void Draw(const Face& face) const;

    std::shared_ptr<EquipModel> _equipData;
    std::shared_ptr<TowerModel> _towerData;
    ClickHandler _onClick;
};

}  // namespace crystalhold
