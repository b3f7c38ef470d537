/*
 * Steps the crowds between reading the transforms of the agents on a mesh and writing them back,
 * and answers a new grid by swapping in fresh crowds before the agents join them.
 */
#include "engine/navigation/navigation.h"

#include <utility>

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh_builder.h"

namespace crystalhold {

Navigation::Navigation() : _meshes(std::make_unique<DetourMeshCache>()) {}
// Defined here because the header only declares `DetourMeshCache`, and the `unique_ptr` needs the
// whole type to delete it.
Navigation::~Navigation() = default;

void Navigation::Step(float seconds) {
    const auto start = std::chrono::steady_clock::now();
    _agents.Visit([](NavAgent& agent) {
        if (agent.isOnNavMesh()) agent.ReadTransform();
    });
    for (const auto& crowd : _crowds) {
        if (crowd != nullptr) crowd->Step(seconds);
    }
    _agents.Visit([](NavAgent& agent) {
        if (agent.isOnNavMesh()) agent.WriteTransform();
    });
    _lastStepTime = std::chrono::steady_clock::now() - start;
}

void Navigation::Rebuild(const NavGrid& grid) {
    decltype(_crowds) crowds;
    for (const NavAgentType type : agentTypes) {
        // A type with no passable cell gets no mesh, so its crowd stays null and `Step` passes
        // over it.
        if (DetourMesh mesh = _meshes->Build(grid, type)) {
            crowds[static_cast<std::size_t>(type)] = std::make_unique<Crowd>(NavMesh(std::move(mesh), grid.cellSize));
        }
    }
    // The old crowds live on in `crowds` until their agents have left them.
    std::swap(_crowds, crowds);
    _agents.Visit([](NavAgent& agent) { agent.JoinCrowd(); });
}

}  // namespace crystalhold
