/*
 * Plays random gestures on a running game and stops at the first sign of trouble. Play repeats
 * MakeGesture, which picks a gesture and takes its places from PickPoint and AnyPoint, and checks
 * the game in between. The choices share one random source, so an added or reordered draw changes
 * the gestures that follow for the same seed.
 */
#include "playtest/monkey.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/platform/application.h"
#include "engine/text/format.h"
#include "engine/ui/inspection.h"
#include "playtest/game_driver.h"

namespace crystalhold {
namespace {

std::vector<Vec2> TapPoints() {
    std::vector<Vec2> points;
    for (const ControlReport& control : VisibleControls()) {
        if (control.tapPoint) points.push_back(*control.tapPoint);
    }
    return points;
}

}  // namespace

void Monkey::Play(int gestures) {
    constexpr int gesturesBetweenChecks = 50;
    // Errors from before the call are not held against this run.
    const int errorsBefore = Log::unobservedCount();
    for (int made = 1; made <= gestures; ++made) {
        MakeGesture();
        if (Log::unobservedCount() > errorsBefore) {
            throw std::runtime_error(Format("An unobserved error came with gesture {0}", made));
        }
        // Runs frames before it gives up, as a scene that is loading may have nothing to tap for a
        // while. With 120 gestures it checks after 50 and 100.
        if (made % gesturesBetweenChecks == 0 && !_game.RunUntil([] { return !TapPoints().empty(); })) {
            throw std::runtime_error(
                Format("Nothing can be tapped in {0} after gesture {1}", Scenes::activeName(), made));
        }
    }
}

void Monkey::MakeGesture() {
    // Among the lobby's many buttons the way into a battle would come up too seldom for the battle to be played much:
    // the stage tab, then its start.
    for (const auto& [control, percent] : {std::pair{"StartButton", 15}, std::pair{"Tab2", 3}}) {
        if (GameDriver::CanTap(control) && _random.Range(0, 100) < percent) {
            _game.Tap(control);
            return;
        }
    }
    // From 0 to 99, so the bounds below give 55% taps, 8% double taps, 19% drags, 7% holds, 3%
    // wheel turns and 8% waits.
    const int roll = _random.Range(0, 100);
    if (roll < 55) {
        _game.Tap(PickPoint());
    } else if (roll < 63) {
        const Vec2 point = PickPoint();
        _game.Tap(point);
        _game.Tap(point);
    } else if (roll < 82) {
        // Drawn in separate statements, because C++ leaves the order of a call's arguments open.
        const Vec2 from = PickPoint();
        const Vec2 to = AnyPoint();
        _game.Drag(from, to, _random.Range(1, 12));
    } else if (roll < 89) {
        _game.Press(PickPoint());
        _game.RunFor(_random.Range(0.1f, 0.9f));
        _game.MoveTo(AnyPoint());
        _game.Release();
    } else if (roll < 92) {
        const Vec2 point = AnyPoint();
        _game.TurnWheel(point, _random.Range(-8.0f, 8.0f));
    } else {
        _game.RunFor(_random.Range(0.05f, 1.5f));
    }
}

Vec2 Monkey::PickPoint() {
    // One pick in four ignores the controls, so bare and covered places are hit too.
    if (_random.Range(0, 4) == 0) return AnyPoint();
    const std::vector<Vec2> points = TapPoints();
    return points.empty() ? AnyPoint() : points[_random.Range(0, static_cast<int>(points.size()))];
}

Vec2 Monkey::AnyPoint() {
    // Braces evaluate from left to right, so x is drawn before y.
    return Screen::size() * Vec2{_random.NextFloat(), _random.NextFloat()};
}

}  // namespace crystalhold
