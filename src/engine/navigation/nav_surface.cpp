/*
 * Hands each grid to the current Navigation; destruction hands over a default one instead.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/navigation.h"

namespace crystalhold {

void NavSurface::Build(const NavGrid& grid) {
    Navigation::current().Rebuild(grid);
}

void NavSurface::OnDestroy() {
    Navigation::current().Rebuild({});
}

}  // namespace crystalhold
