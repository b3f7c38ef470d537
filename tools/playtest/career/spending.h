#pragma once

namespace crystalhold {

class Simulation;

/// Does in the lobby what a sensible player does between two battles, through the controllers: opens the chests, buys
/// cards for the deck, summons with the other diamonds, takes the strongest towers and items along, and spends the gold
/// on the cheapest improvements first.
void SpendEarnings(Simulation& simulation);

}  // namespace crystalhold
