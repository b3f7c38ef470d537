/*
 * Keeps the scene builders and one pending request. Load merely records a name; LoadRequested
 * later tears the old scene down, builds the new one and raises the event.
 */
#include "engine/core/scenes.h"

#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace crystalhold {
namespace {

struct SceneState {
    std::map<std::string, Builder> builders;
    std::string active;
    std::optional<std::string> requested;
    Event<> onActiveChanged;
};

}  // namespace

void Scenes::Register(std::string name, Builder builder) {
    RunScoped<SceneState>().builders[std::move(name)] = std::move(builder);
}

void Scenes::Load(const std::string& name) {
    auto& scenes = RunScoped<SceneState>();
    if (scenes.builders.contains(name)) {
        scenes.requested = name;
    } else {
        Log::Error("There is no scene named " + name);
    }
}

const std::string& Scenes::activeName() {
    return RunScoped<SceneState>().active;
}

Event<>& Scenes::onActiveChanged() {
    return RunScoped<SceneState>().onActiveChanged;
}

bool Scenes::LoadRequested() {
    auto& scenes = RunScoped<SceneState>();
    if (!scenes.requested) return false;
    // Taken out first, so that a Load made while the old scene dies or the new one is built stays
    // pending for the next call.
    const std::string name = *std::exchange(scenes.requested, std::nullopt);

    World::current().DestroyScene();
    Log::Info("Scene " + name);
    scenes.active = name;
    // The lookup cannot fail: Load accepts registered names only, and no builder is ever removed.
    GameObject::Build(name, scenes.builders.at(name));
    scenes.onActiveChanged.Raise();
    return true;
}

}  // namespace crystalhold
