#pragma once

#include "engine/core/component.h"
#include "engine/navigation/nav_grid.h"

namespace crystalhold {

/// The ground that the scene's agents move on. There is one at a time, and its meshes go with it.
class NavSurface final : public Component {
public:
    /// Replaces the meshes of both agent types; the grid is not kept. A gap of one cell can be passed and a diagonal
    /// one cannot. Every agent has its new route when this returns, which takes a few milliseconds for a thousand.
    void Build(const NavGrid& grid);

private:
    void OnDestroy() override;
};

}  // namespace crystalhold
