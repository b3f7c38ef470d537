#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace crystalhold {

class Platform;

struct EngineDef {
    std::string version = "1.0.0";  ///< The application's.
    std::uint64_t seed = 1;

    /// Searched in order, before the assets beside the executable.
    std::vector<std::filesystem::path> assetOverrides;
};

/// One run of the game: it steps the frames, and its destruction ends every object, task and `RunScoped` state.
/// There is one at a time, and everything it runs is on the thread that made it.
class Engine {
public:
    /// The platform must outlive the engine.
    Engine(Platform& platform, const EngineDef& def);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Everything of a frame but the drawing. `realSeconds` is the time since the frame before.
    void RunFrame(float realSeconds);

    /// The picture of the scene as it stands, good until the next call. Drawing changes nothing in the game.
    const DrawList& Draw();

    /// The real time that the last frame spent in fixed steps. For benchmarks: no rule may depend on it.
    std::chrono::nanoseconds fixedStepsTime() const { return _fixedStepsTime; }

private:
    static void RunFixedStep();
    static void FinishFrame();

    Platform& _platform;
    DrawList _drawList;
    std::chrono::nanoseconds _fixedStepsTime{};
};

}  // namespace crystalhold
