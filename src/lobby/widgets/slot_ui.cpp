/*
 * Fills a tile from an item, a tower or a reward. Each Init turns its source into a Face, which
 * Draw puts on the parts that the kinds share, and then writes the details that belong to its own
 * kind. Items and towers are also kept as shared pointers, so a click handler, which is given the
 * tile, can ask what it shows. Parts may be null throughout, so any new use of one needs a test or
 * one of the helpers.
 */
#include "lobby/widgets/slot_ui.h"

#include "engine/text/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/record/user_play_model.h"
#include "lobby/widgets/equip_type_image.h"

namespace crystalhold {
namespace {

// The caller has built the text before this test, so a missing part saves the write but not the
// making of the string.
void Write(Text* part, std::string text) {
    if (part != nullptr) part->SetText(std::move(text));
}

void Show(GameObject* part, bool shown) {
    if (part != nullptr) part->SetActive(shown);
}

std::string LevelLabel(int level) {
    return Format("Lv. {0}", level);
}

}  // namespace

/// What items, towers and rewards have in common. The default is an empty tile.
struct SlotUI::Face {
    int grade = emptyGrade;
    const Sprite* icon = nullptr;
    std::string level;
    bool inUse = false;
};

void SlotUI::Init(std::shared_ptr<EquipModel> equip) {
    // The parameter is empty after the move, so the code below reads through the member, which
    // also keeps the item alive.
    _equipData = std::move(equip);
    const EquipModel* item = _equipData.get();
    // Whether the item is worn is asked once, here, so the mark follows a change of equipment only
    // after another Init.
    Draw(item == nullptr ? Face{}
                         : Face{item->grade, AssetLoader::LoadEquipIcon(item->equipId), LevelLabel(item->level),
                                UserPlayModel::main().character.IsEquippedItemByInstanceId(item->instanceId)});

    // A list redraws a thousand tiles at a time, so texts that a tile has no place for are not looked up.
    if (nameText != nullptr) nameText->SetText(item != nullptr ? item->name() : "");
    if (descText != nullptr) descText->SetText(item != nullptr ? item->desc() : "");
    if (mainStatText != nullptr) mainStatText->SetText(item != nullptr ? ToText(item->mainStat()) : "");

    if (equipTypeImage == nullptr) return;
    if (item != nullptr) {
        equipTypeImage->Init(item->type());
    } else {
        equipTypeImage->object().SetActive(false);
    }
}

void SlotUI::Init(std::shared_ptr<TowerModel> tower) {
    _towerData = std::move(tower);
    const TowerModel* owned = _towerData.get();
    Draw(owned == nullptr ? Face{}
                          : Face{owned->rarity(), AssetLoader::LoadTowerIcon(owned->towerId), LevelLabel(owned->level),
                                 UserPlayModel::main().character.IsEqiuppedTower(owned->towerId)});
    Write(nameText, owned != nullptr ? owned->name() : "");
    Write(descText, owned != nullptr ? owned->desc() : "");
    Write(cardCountText, owned != nullptr ? Format("{0}/{1}", owned->cardCount, owned->maxCount()) : "");

    // The casts keep the fraction: 3 cards of 10 give 0.3, where whole numbers would give 0. No
    // tower leaves the bar at 0.
    const float progress =
        owned != nullptr ? static_cast<float>(owned->cardCount) / static_cast<float>(owned->maxCount()) : 0;
    for (Image* bar : {cardCountFillImage, cardCountSliceFillImage}) {
        if (bar != nullptr) bar->fillAmount = progress;
    }
}

void SlotUI::Init(const Reward& reward) {
    // The last field of the Face keeps its default, so a reward never shows the mark for things in
    // use.
    Draw({reward.GetGrade(), reward.GetIcon(), Format("x {0}", reward.amount)});
    Write(nameText, reward.GetName());
}

void SlotUI::SetBlock(bool blocked) const {
    Show(disabledObj, blocked);
}

void SlotUI::SetCheck(bool checked) const {
    Show(checkObj, checked);
}

void SlotUI::SetSelectObject(bool selected) const {
    Show(selecteObj, selected);
}

void SlotUI::OnClick() {
    // The sound comes before the handler is looked at, so a tile without one still clicks.
    AudioManager::Play(AudioManager::Clcik2);
    // A copy, because the handler may redraw the list and so replace itself.
    if (const ClickHandler handler = _onClick) handler(*this);
}

void SlotUI::Draw(const Face& face) const {
    object().SetActive(true);
    if (gradeImage != nullptr) gradeImage->sprite = AssetLoader::LoadGradeUI(face.grade);
    if (icon != nullptr) {
        icon->sprite = face.icon;
        // An empty tile has no icon, so the image is switched off instead of being left on without
        // a sprite.
        icon->SetEnabled(face.icon != nullptr);
    }
    Write(levelText, face.level);
    Show(equipedObj, face.inUse);
}

}  // namespace crystalhold
