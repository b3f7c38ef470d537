/*
 * Enrols renderers with the painter and finds the group each sorts under, remembered until its
 * ancestry changes.
 */
#include "engine/render/world/renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/run_scoped.h"
#include "engine/render/world/world_painter.h"

namespace crystalhold {

void SortingGroup::OnEnable() {
    _rank = RunScoped<WorldPainter>().NextGroupRank();
    object().NotifyAncestryChanged();
}

void SortingGroup::OnDisable() {
    object().NotifyAncestryChanged();
}

void Renderer::OnEnable() {
    RunScoped<WorldPainter>().Add(*this);
}

const SortingGroup* Renderer::group() {
    // Marks the answer as known and returns it if it already was.
    if (std::exchange(_groupKnown, true)) return _group;
    _group = nullptr;
    for (const GameObject* above = &object(); above != nullptr; above = above->parent()) {
        // The walk goes on after a match, so a higher live group replaces a nearer one.
        if (const auto* found = above->Get<SortingGroup>(); found != nullptr && found->isLive()) _group = found;
    }
    return _group;
}

}  // namespace crystalhold
