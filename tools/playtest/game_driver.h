#pragma once

#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/platform/headless/simulation.h"

namespace crystalhold {

struct GameDriverDef {
    GameOptions game;
    EngineDef engine;
    HeadlessDef device;
};

/// The whole game on the headless platform, played by the names of its controls. It begins on the title screen.
/// What cannot be done throws std::runtime_error with the reason.
class GameDriver : public Simulation {
public:
    explicit GameDriver(const GameDriverDef& def = {});

    using Simulation::Tap;

    /// A real press and release on the visible control of that name.
    void Tap(std::string_view control);

    /// Where a press reaches the control, in pixels from the bottom left.
    static Vec2 PointOf(std::string_view control);
    static bool CanTap(std::string_view control);

    /// Whether a visible text that no popup covers holds `text`.
    static bool Shows(std::string_view text);

    /// Runs frames until the control can be tapped.
    void WaitFor(std::string_view control, float realSeconds = 10);

    /// Runs frames until a lobby is up and has drawn the player's record.
    void WaitForLobby();

    /// One of the debug options, by its method's name.
    void Debug(std::string_view action);

    /// The farthest that the wall clock goes from 1970 either way, in seconds: within the years that the system's
    /// clock can show, whose nanoseconds wrap round in 2262.
    static constexpr double clockReach = 9e9;

    void MoveClock(double seconds);
};

}  // namespace crystalhold
