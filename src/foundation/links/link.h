#pragma once

#include <memory>
#include <utility>

#include "engine/core/run_scoped.h"

namespace crystalhold {

/// The base of an interface through which a lower layer calls a higher one. The interface's own methods do nothing,
/// and answer until the application connects a subclass.
template <class Interface>
class Link {
public:
    virtual ~Link() = default;

    static Interface& instance() { return *RunScoped<Slot>().target; }
    static void Connect(std::unique_ptr<Interface> target) { RunScoped<Slot>().target = std::move(target); }

private:
    struct Slot {
        std::unique_ptr<Interface> target = std::make_unique<Interface>();
    };
};

}  // namespace crystalhold
