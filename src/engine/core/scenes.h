#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace crystalhold {

/// The scenes: builders, found by name. One is active at a time, and every object belongs to it unless it was kept
/// with `GameObject::KeepAcrossScenes`.
class Scenes {
public:
    /// Replaces what the name held before.
    static void Register(std::string name, Builder builder);

    /// Asks for the scene, which replaces the active one at the end of the frame; the last request of a frame wins.
    /// An unknown name is logged and changes nothing.
    static void Load(const std::string& name);

    /// Empty before the first load. A new scene has its name before its components wake.
    static const std::string& activeName();

    /// Raised after a new scene's components have woken, and before they start.
    static Event<>& onActiveChanged();

private:
    friend class Engine;

    /// Answers whether a scene was loaded.
    static bool LoadRequested();
};

}  // namespace crystalhold
