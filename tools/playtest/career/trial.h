#pragma once

#include <string>
#include <vector>

#include "engine/text/json.h"
#include "playtest/bot/bot.h"

namespace crystalhold {

class GameDriver;

/// How one battle of the bot's went.
struct Trial {
    /// The hero, or the towers of one kind.
    struct Fighter {
        std::string name;
        int count = 0;
        double damage = 0;  ///< Of all of them together.
    };

    bool won = false;
    int wave = 0;           ///< The last one played, from 1.
    double minutes = 0;     ///< Of game time.
    int battleLevel = 0;    ///< The number of cards taken, but for a talent's extra one.
    float lowestNexus = 1;  ///< The least share of its hit points that it had.
    int mostMonsters = 0;   ///< Alive at one time.
    int heroDeaths = 0;
    std::vector<Fighter> fighters;

    /// Real seconds after which a battle counts as one that does not end: several times the longest stage. Tests of
    /// damaged tables lower it, so that such a battle fails in moments.
    static inline float timeLimit = 3600;

    Json ToJson() const;
};

/// Lets the bot play the battle that is being loaded to its end, and returns to the lobby.
Trial PlayBattle(GameDriver& game, Bot::Effort effort = Bot::Effort::Full);

/// Enters a stage from the lobby, free of charge and whether it is open or not, and plays it.
Trial TryStage(GameDriver& game, int stageId, Bot::Effort effort);

}  // namespace crystalhold
