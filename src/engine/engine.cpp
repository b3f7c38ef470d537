#include "engine/engine.h"

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/world/motion_smoothing.h"
#include "engine/render/world/world_painter.h"
#include "engine/ui/controls/pointer_router.h"
#include "engine/ui/ui_tree.h"

namespace crystalhold {

Engine::Engine(Platform& platform, const EngineDef& def) : _platform(platform) {
    // Run-scoped state that was used while no engine existed is not this run's.
    detail::EndRun();

    Application::Begin(platform, def.version);
    Random::shared() = Random(def.seed);

    std::vector<std::filesystem::path> assetFolders = def.assetOverrides;
    assetFolders.push_back(Resources::DefaultFolder());
    Resources::SetFolders(std::move(assetFolders));
}

Engine::~Engine() {
    // The locals of a stopped task may make objects as they die.
    do {
        World::current().DestroyEverything();
        RunScoped<Scheduler>().StopAll();
    } while (World::current().objectCount() > 0);
    RunScoped<Preferences>().Flush();
    detail::EndRun();
}

void Engine::RunFrame(float realSeconds) {
    Time::BeginFrame(realSeconds);
    Input::BeginFrame(_platform.PollEvents());
    RunScoped<PointerRouter>().Dispatch();

    _fixedStepsTime = {};
    while (Time::NextFixedStep()) {
        const auto start = std::chrono::steady_clock::now();
        RunFixedStep();
        _fixedStepsTime += std::chrono::steady_clock::now() - start;
    }
    World::current().RunUpdates();
    FinishFrame();

    // A new scene gets to start and settle, so that its first picture is a finished one.
    if (Scenes::LoadRequested()) FinishFrame();

    RunScoped<Preferences>().Flush();
}

const DrawList& Engine::Draw() {
    const MotionSmoothing::Pose betweenSteps;
    const Camera* camera = Camera::main();
    _drawList.Begin(Screen::size(), camera != nullptr ? camera->background : colors::black);
    if (camera != nullptr) RunScoped<WorldPainter>().Paint(_drawList, *camera);
    UiTree::current().Draw(_drawList);
    return _drawList;
}

void Engine::RunFixedStep() {
    MotionSmoothing::BeginStep();
    World::current().RunFixedUpdates();
    Navigation::current().Step(Time::fixedDeltaTime);
    Physics::Step();
    RunScoped<Scheduler>().Resume(Wait::Phase::FixedStep);
}

void Engine::FinishFrame() {
    World& world = World::current();
    world.RunStarts();
    RunScoped<Scheduler>().Resume(Wait::Phase::Frame);
    world.RunLateUpdates();
    world.RunStarts();  // What a `LateUpdate` made is about to be drawn.
    world.FreeDestroyed();
    UiTree::current().LayOut();
}

}  // namespace crystalhold
