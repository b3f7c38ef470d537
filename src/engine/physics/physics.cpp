#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/run_scoped.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"

namespace crystalhold {

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    std::vector<Collider*> found;
    RunScoped<ColliderIndex>().Search({.center = center, .radius = std::max(radius, 0.f)}, mask, found);
    // One whose object has just been deactivated may not have had its own `OnDisable` yet.
    std::erase_if(found, [](const Collider* collider) { return !collider->object().activeInHierarchy(); });
    std::ranges::sort(found, {}, &Collider::_serial);
    return found;
}

void Physics::Step() {
    RunScoped<Contacts>().Step();
}

}  // namespace crystalhold
