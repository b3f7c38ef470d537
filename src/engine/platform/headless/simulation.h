#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"

namespace crystalhold {

/// An engine on the headless platform, stepped at 60 frames a simulated second as fast as it will go.
class Simulation {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    explicit Simulation(const EngineDef& engine = {}, const HeadlessDef& device = {})
        : _platform(device), _engine(_platform, engine) {}

    HeadlessPlatform& platform() { return _platform; }
    Engine& engine() { return _engine; }

    /// The wall clock moves on with the frames.
    void RunFrames(int count = 1);
    void RunFor(float realSeconds);

    /// Answers false when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float realSeconds = 10);

    /// Each runs one frame. Positions are pixels from the bottom left.
    void Press(Vec2 position) { Point({PointerEvent::Kind::Press, position}); }
    void MoveTo(Vec2 position) { Point({PointerEvent::Kind::Move, position}); }
    void Release() { Point({PointerEvent::Kind::Release, _pointer}); }
    void TurnWheel(Vec2 position, float notches) { Point({PointerEvent::Kind::Wheel, position, notches}); }

    void Tap(Vec2 position);

    /// Presses, moves in a straight line and releases.
    void Drag(Vec2 from, Vec2 to, int frames = 10);

    const Bitmap& Screenshot();

private:
    void Point(const PointerEvent& event);

    HeadlessPlatform _platform;
    Engine _engine;
    Vec2 _pointer;
};

}  // namespace crystalhold
