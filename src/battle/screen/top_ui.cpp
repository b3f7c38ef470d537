/*
 * Writes the state of the battle into the top bar and switches the game speed. SetWave and
 * SetPlayerInfo push the values they are given into whichever widgets the builder supplied, and
 * keep nothing themselves. Initialize must run before the speed methods, which go through the
 * stage.
 */
#include "battle/screen/top_ui.h"

#include <fmt/format.h>

#include "battle/model/battle_player.h"
#include "battle/screen/set_number_image.h"
#include "battle/stage/stage_manager.h"
#include "engine/math/scalar.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace crystalhold {

void TopUI::Initialize(StageManager& stageMgr) {
    _stageMgr = &stageMgr;
    stageMgr.SetGameSpeed(GameSpeed::Normal);
    gameSpeedUpRoot->SetActive(false);
}

void TopUI::UpdateGameSpeedButton() const {
    gameSpeedUpRoot->SetActive(_stageMgr->player().HasSpecialTalent(TalentOption::GameSpeed));
}

void TopUI::SetWave(int wave) const {
    if (waveNumber != nullptr) {
        waveNumber->Init(wave);
    } else {
        waveText->SetText(fmt::format("Wave {}", wave));
    }
}

void TopUI::SetPlayerInfo(const BattlePlayer& player) const {
    if (levelNumber != nullptr) {
        levelNumber->Init(player.characterLevel());
    } else {
        levelText->SetText(fmt::format("Lv.{}", player.characterLevel()));
    }
    expText->SetText(fmt::format("{}/{}", player.exp(), player.maxExp()));
    ShowExpBar(player.exp(), player.maxExp());
}

void TopUI::ShowExpBar(int exp, int maxExp) const {
    // One gain raises one level at most, so the experience can stand above a level's cost.
    const float progress = maxExp > 0 ? Clamp01(static_cast<float>(exp) / static_cast<float>(maxExp)) : 0;
    if (expImg->fill != Image::Fill::None) {
        expImg->fillAmount = progress;
        return;
    }
    expImg->SetEnabled(exp > 0);
    // The width is cut to whole units: 25 of 100 on a width of 434 is 108.5 and becomes 108.
    expImg->rectTransform().sizeDelta.x = std::trunc(progress * static_cast<float>(expBarWidthMax));
}

void TopUI::OnClickSpeedUp() {
    _isSpeedUp = !_isSpeedUp;
    _stageMgr->SetGameSpeed(_isSpeedUp ? GameSpeed::Fast : GameSpeed::Normal);
    if (gameSpeedUpText != nullptr) {
        // The label names the speed now in force, not the one that the next tap brings.
        gameSpeedUpText->SetText(_isSpeedUp ? "x2" : "x1");
    } else {
        gameSpeedUpBtn->sprite = gameSpeedUpSprite[_isSpeedUp ? 1 : 0];
    }
}

}  // namespace crystalhold
