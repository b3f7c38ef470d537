#pragma once

#include "engine/core/game_object.h"
#include "engine/core/run_scoped.h"

namespace crystalhold {

/// The one living component of a class, for that class's `instance` accessor. It empties when the component is gone.
template <class T>
class Live {
public:
    static T* Get() { return RunScoped<Live>()._instance; }
    static void Set(T& instance) { RunScoped<Live>()._instance = &instance; }

    /// For `Awake`: the first comer becomes the instance; a later one has its object destroyed and is answered false.
    static bool Claim(T& candidate) {
        if (const T* holder = Get(); holder != nullptr && !holder->isDestroyed()) {
            candidate.object().Destroy();
            return false;
        }
        Set(candidate);
        return true;
    }

    /// As `Claim`, and the instance then survives scene loads.
    static bool ClaimForRun(T& candidate) {
        if (!Claim(candidate)) return false;
        candidate.object().KeepAcrossScenes();
        return true;
    }

private:
    Handle<T> _instance;
};

}  // namespace crystalhold
