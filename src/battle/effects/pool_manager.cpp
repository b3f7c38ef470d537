/*
 * Takes released objects in and hands them out again, last in first out. `ReleaseObject` files an
 * object under its kind and name and parks it below the matching holder; `Pop` takes it from the
 * end of that list and clears its released flag.
 */
#include "battle/effects/pool_manager.h"

#include "engine/core/game_object.h"

namespace crystalhold {

PoolManager::Pool* PoolManager::GetPool(PoolObjectType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < _pools.size() ? &_pools[index] : nullptr;
}

void PoolManager::ReleaseObject(PoolObjectBase& released) {
    // The flag is set before anything else. Without this check a second release would list the
    // object twice, and two users would get the same one.
    if (std::exchange(released._released, true) || released.isDestroyed()) return;

    Pool* pool = GetPool(released.objectType());
    if (pool == nullptr || released.objectName().empty()) {
        released.object().Destroy();
        return;
    }
    released.object().SetActive(false);
    released.object().SetParent(&HolderOf(released.objectType(), released.objectName()));
    (*pool)[released.objectName()].emplace_back(&released);
}

GameObject& PoolManager::HolderOf(PoolObjectType type, const std::string& objectName) {
    // A reference into the map, so the holder created on first use is stored there for the next.
    GameObject*& holder = _holders[static_cast<std::size_t>(type)][objectName];
    if (holder == nullptr) holder = &object().AddChild(objectName);
    return *holder;
}

PoolObjectBase* PoolManager::Pop(Pool& pool, std::string_view objectName) {
    const auto entry = pool.find(objectName);
    if (entry == pool.end() || entry->second.empty()) return nullptr;

    PoolObjectBase* pooled = entry->second.back();
    entry->second.pop_back();
    // An entry can be null; it is used up all the same, and `GetObject` then creates a new object.
    if (pooled != nullptr) pooled->_released = false;
    return pooled;
}

}  // namespace crystalhold
