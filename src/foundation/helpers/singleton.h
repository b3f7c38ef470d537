#pragma once

#include "engine/core/run_scoped.h"

namespace crystalhold {

/// The base of a plain class that has one instance, made on first use and gone with the engine.
template <class T>
class Singleton {
public:
    static T& instance() { return RunScoped<T>(); }
};

}  // namespace crystalhold
