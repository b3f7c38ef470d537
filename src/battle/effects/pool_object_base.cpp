/*
 * Ties an object to the pool that made it, by the manager, kind and name under which `Release`
 * gives it back.
 */
#include "battle/effects/pool_object_base.h"

#include "battle/effects/pool_manager.h"
#include "battle/stage/stage_manager.h"
#include "engine/core/game_object.h"

namespace crystalhold {

void PoolObjectBase::InitializePoolObject(StageManager& stageMgr, PoolObjectType type, std::string objectName) {
    _stageMgr = &stageMgr;
    _objectType = type;
    _objectName = std::move(objectName);
}

void PoolObjectBase::Release() {
    // An object that never went through `InitializePoolObject` has no manager and is destroyed.
    if (_stageMgr != nullptr) {
        _stageMgr->poolMgr->ReleaseObject(*this);
    } else {
        object().Destroy();
    }
}

}  // namespace crystalhold
