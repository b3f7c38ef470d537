/*
 * Puts the effect on the target first and then measures the beam from the effect's local position,
 * so these steps cannot change places.
 */
#include "battle/towers/support/booster_tower_line.h"

#include "battle/units/unit_base.h"
#include "engine/render/world/sprite_renderer.h"

namespace crystalhold {

void BoosterTowerLine::UpdateLine(const UnitBase* target) const {
    GameObject& line = lineRenderer->object();
    targetEffect->SetActive(target != nullptr);
    if (target == nullptr) return line.SetActive(false);

    const Vec2 lift{0, lineYOffset};
    targetEffect->transform().SetPosition(target->GetPosition() + lift);
    const Vec2 beam = targetEffect->transform().localPosition() + lift;
    // A distance of 3 with an offset of 0.5 leaves 2.5. At zero or less the line is hidden, but
    // the effect stays.
    const float length = glm::length(beam) - lineOffset;
    line.SetActive(length > 0);
    if (length <= 0) return;

    lineRenderer->size->x = length;
    // Half way along the shortened beam: 1.25 out for a length of 2.5.
    line.transform().SetLocalPosition(Normalized(beam) * (length / 2));
    line.transform().SetLocalRotation(AngleOf(beam));
    if (rotateTargetEffect) targetEffect->transform().SetLocalRotation(AngleOf(beam));
}

}  // namespace crystalhold
