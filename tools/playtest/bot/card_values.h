#pragma once

namespace crystalhold {

class StageManager;
class BattleUpgrade;

// Both answer roughly the damage a second that a choice adds to the defence.

float ValueOfCard(const StageManager& stage, const BattleUpgrade& card);

/// Of taking a random tower instead of a card.
float ValueOfRandomTower(const StageManager& stage);

}  // namespace crystalhold
