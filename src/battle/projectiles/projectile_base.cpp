/*
 * Removes one launch's flight components before the shot goes back to its pool.
 */
#include "battle/projectiles/projectile_base.h"

namespace crystalhold {

void ProjectileBase::Release() {
    for (ProjComponentBase* component : _components) component->Remove();
    _components.clear();
    PoolObjectBase::Release();
}

}  // namespace crystalhold
