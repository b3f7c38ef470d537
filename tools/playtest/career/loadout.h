#pragma once

namespace crystalhold {

class Simulation;

/// Fills the deck with the towers that are strongest at the level that their cards pay for.
void ChooseDeck(Simulation& simulation);

/// Merges whatever can be merged, the worn items first, and wears the best weapon and armour.
void ChooseEquipment(Simulation& simulation);

}  // namespace crystalhold
