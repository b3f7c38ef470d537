/*
 * Starts the game on a simulated device and lets callers act on it by the names of its controls.
 * PointOf, CanTap and through it WaitFor share one lookup, so they agree on what is within reach:
 * PointOf throws with the reason, CanTap just answers, and WaitFor runs frames until CanTap says
 * yes.
 */
#include "playtest/game_driver.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/text/format.h"
#include "engine/ui/inspection.h"
#include "foundation/startup/game_manager.h"
#include "progression/debug/debug_options.h"

namespace crystalhold {
namespace {

// Replaces whatever version the caller set. It runs within the base class's initializer, so the
// engine has the game's version from the start.
EngineDef WithGameVersion(EngineDef def) {
    def.version = GameVersion();
    return def;
}

}  // namespace

GameDriver::GameDriver(const GameDriverDef& def) : Simulation(WithGameVersion(def.engine), def.device) {
    StartGame(def.game);
    RunFrames();
}

void GameDriver::Tap(std::string_view control) {
    Tap(PointOf(control));
}

Vec2 GameDriver::PointOf(std::string_view control) {
    const auto found = FindControl(control);
    if (!found) throw std::runtime_error(Format("No visible control is named {0}", control));
    if (!found->tapPoint) throw std::runtime_error(Format("The control {0} is covered", control));
    return *found->tapPoint;
}

bool GameDriver::CanTap(std::string_view control) {
    const auto found = FindControl(control);
    return found && found->tapPoint;
}

bool GameDriver::Shows(std::string_view text) {
    // Matches part of a text, with case: "Start" is found in "Start battle", "start" is not.
    return std::ranges::any_of(VisibleTexts(), [text](const TextReport& shown) {
        return !shown.covered && shown.text.find(text) != std::string::npos;
    });
}

void GameDriver::WaitFor(std::string_view control, float realSeconds) {
    if (!RunUntil([control] { return CanTap(control); }, realSeconds)) {
        throw std::runtime_error(Format("The control {0} did not come within reach", control));
    }
}

void GameDriver::WaitForLobby() {
    // The scene's name alone is not enough: the game manager must have finished its start too. Any
    // name that begins with MainScene counts.
    if (!RunUntil([] { return Scenes::activeName().starts_with("MainScene") && GameManager::init(); })) {
        throw std::runtime_error("The lobby did not come up");
    }
    RunFrames(2);
}

void GameDriver::Debug(std::string_view action) {
    const auto actions = DebugOptions::actions();
    const auto found = std::ranges::find(actions, action, &DebugAction::name);
    if (found == actions.end()) throw std::runtime_error(Format("There is no debug option named {0}", action));
    found->run();
    // Lets the option's effect reach the screen before the caller looks.
    RunFrames();
}

void GameDriver::MoveClock(double seconds) {
    using Seconds = std::chrono::duration<double>;
    auto& now = platform().device.now;
    const double elapsed = Seconds(now.time_since_epoch()).count();
    // A move beyond the reach stops at its edge without an error: from 8e9 seconds, a move by 2e9
    // goes only 1e9 further. Negative seconds turn the clock back.
    now += std::chrono::round<std::chrono::microseconds>(
        Seconds(std::clamp(seconds, -clockReach - elapsed, clockReach - elapsed)));
}

}  // namespace crystalhold
