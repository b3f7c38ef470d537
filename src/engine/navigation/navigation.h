#pragma once

#include <array>
#include <chrono>
#include <memory>

#include "engine/core/run_scoped.h"
#include "engine/navigation/nav_agent.h"

namespace crystalhold {

class DetourMeshCache;

/// Holds the live agents and one crowd for each agent type, and steps them for the Engine.
class Navigation {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    static Navigation& current() { return RunScoped<Navigation>(); }

    Navigation();
    ~Navigation();

    void Step(float seconds);

    /// The real time that the last step took. For benchmarks: no rule may depend on it.
    Milliseconds lastStepTime() const { return _lastStepTime; }

private:
    friend class NavAgent;
    friend class NavSurface;

    static constexpr std::array agentTypes{NavAgentType::Walking, NavAgentType::Flying};

    void Rebuild(const NavGrid& grid);
    /// Null while that type has nowhere to stand.
    Crowd* CrowdOf(NavAgentType type) const { return _crowds[static_cast<std::size_t>(type)].get(); }

    Roster<NavAgent> _agents;
    std::array<std::unique_ptr<Crowd>, agentTypes.size()> _crowds;
    std::unique_ptr<DetourMeshCache> _meshes;
    Milliseconds _lastStepTime{};
};

}  // namespace crystalhold
