#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "battle/effects/pool_object_base.h"

namespace crystalhold {

/// Keeps released objects, inactive and under itself, by kind and template name. The pools only grow.
///
/// Each kind and name has a holder object of its own among the pool's children. A pool hands out the object that it
/// took in last, which is then its holder's last child, so that taking it out of the hierarchy costs the same with ten
/// or ten thousand objects kept.
class PoolManager : public Component {
public:
    using Pool = std::map<std::string, std::vector<Handle<PoolObjectBase>>, std::less<>>;

    void Initialize(StageManager& stageMgr) { _stageMgr = &stageMgr; }

    /// Null for a value outside the enumeration.
    Pool* GetPool(PoolObjectType type);

    /// The object of that name that was released last, or else the new one that `create(objectName)` answers. Null
    /// when it is no `T` or cannot be made. The caller places and activates it.
    template <class T, class Create>
    T* GetObject(PoolObjectType type, std::string_view objectName, Create create) {
        Pool* pool = GetPool(type);
        if (pool == nullptr) return nullptr;
        if (PoolObjectBase* pooled = Pop(*pool, objectName)) return dynamic_cast<T*>(pooled);

        T* created = create(std::string(objectName));
        if (created != nullptr) created->InitializePoolObject(*_stageMgr, type, std::string(objectName));
        return created;
    }

    /// Destroys an object that no pool made, and ignores one that is already released.
    void ReleaseObject(PoolObjectBase& released);

private:
    static PoolObjectBase* Pop(Pool& pool, std::string_view objectName);
    GameObject& HolderOf(PoolObjectType type, const std::string& objectName);

    std::array<Pool, 3> _pools;
    /// By kind and name; children of this object, which outlive none of them.
    std::array<std::map<std::string, GameObject*, std::less<>>, 3> _holders;
    StageManager* _stageMgr = nullptr;
};

}  // namespace crystalhold
