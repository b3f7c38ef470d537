#pragma once

#include <optional>

#include "battle/drops/drop_item_info.h"
#include "battle/effects/pool_object_base.h"
#include "engine/physics/collider.h"

namespace crystalhold {

/// A drop on the field. It is credited when the hero touches it and then flies to the top bar; left alone, it expires.
class DropItemObject final : public SpecialObjectBase, public TriggerListener {
public:
    GameObject* shadow = nullptr;

    void Initialize(const DropItemInfo& info);

    /// Whether it lies there to be picked up.
    bool isWaiting() const { return _info && !_info->removed && !_collecting && !isReleased(); }

    /// Sends it flying, without crediting it.
    void Collect();

private:
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    Task<> iCollectEffect(std::optional<Vec2> target);

    std::optional<DropItemInfo> _info;
    bool _collecting = false;
};

}  // namespace crystalhold
