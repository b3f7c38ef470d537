#pragma once

#include "engine/text/json.h"

namespace crystalhold {

class GameDriver;

/// Plays the campaign on from wherever the record stands: the bot attempts the newest stage until it falls, and spends
/// what it has before every try. It never replays an earlier stage or watches an ad, and waits only for energy.
class Career {
public:
    /// A stage that takes more is a fault of the tables.
    static constexpr int mostTries = 10;

    /// Waits for the lobby.
    explicit Career(GameDriver& game);

    static int nextStage();

    /// Answers the stage's row of the report. Throws std::runtime_error when there is no such stage, when a try costs
    /// more energy than comes back, or when the tries run out.
    Json ClearNextStage();

private:
    void WaitForEnergy(int cost);

    GameDriver& _game;
};

}  // namespace crystalhold
