#pragma once

#include <string>

#include "engine/core/component.h"

namespace crystalhold {

class StageManager;

enum class PoolObjectType { Effect, Projectile, SpecialObject };

/// The root component of a template that is reused instead of destroyed. It keeps its fields between uses, so whoever
/// takes it sets them all again.
class PoolObjectBase : public Component {
public:
    void InitializePoolObject(StageManager& stageMgr, PoolObjectType type, std::string objectName);

    /// Empty for an object that no pool made.
    const std::string& objectName() const { return _objectName; }
    PoolObjectType objectType() const { return _objectType; }

    /// True from `Release` until the pool hands the object out again.
    bool isReleased() const { return _released; }

    /// Returns the object to its pool, or destroys one that has none. A second release does nothing.
    virtual void Release();

protected:
    /// Only for an object that a pool made.
    StageManager& stageMgr() const { return *_stageMgr; }

private:
    friend class PoolManager;

    std::string _objectName;
    PoolObjectType _objectType = PoolObjectType::Effect;
    Handle<StageManager> _stageMgr;
    bool _released = false;
};

/// A pooled object that is neither an effect nor a shot: a bomb, a poison cloud, a drop.
class SpecialObjectBase : public PoolObjectBase {};

}  // namespace crystalhold
