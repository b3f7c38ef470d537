/*
 * Registers the two support towers, each with a function that fills in a freshly added tower
 * through TowerParts. The energy tower gets a solid body and a hidden pulse; the booster gets a
 * range and a child object that draws its line, and lies flat because it has no body.
 */
#include "battle/templates/towers/tower_parts.h"
#include "battle/templates/towers/tower_templates.h"
#include "battle/towers/support/booster_tower.h"
#include "battle/towers/support/booster_tower_line.h"
#include "battle/towers/support/energy_tower.h"

namespace crystalhold {

namespace {

void AssembleEnergy(EnergyTower& tower, const TowerParts& parts) {
    parts.AddBody({2, 2});
    parts.AddLook();
    tower.bufEffect = &parts.AddFlourish(tower.object(), "Pulse", 12, orders::cloud);
}

void AssembleBooster(BoosterTower& tower, const TowerParts& parts) {
    parts.AddLook({.play = Play::Loop});
    tower.circleCollider = &parts.AddRange<CircleCollider>();

    GameObject& link = tower.object().AddChild("Link");
    auto& line = link.Add<BoosterTowerLine>();
    line.lineRenderer = &AddSprite(link.AddChild("Beam"), parts.PathOf("Beam"), orders::shadow);
    // Zero length to start with; only the thickness is fixed here.
    line.lineRenderer->size = {0, 0.32f};
    line.targetEffect = &link.AddChild("Aura");
    AddSequence(*line.targetEffect, parts.Clip("Aura", 10), orders::effect);
    line.lineOffset = 0.15f;
    // Stays after the assignments above, so that the line is complete when it is first updated.
    line.UpdateLine(nullptr);
    tower.line = &line;
}

}  // namespace

void RegisterSupportTowerTemplates() {
    RegisterTower("Energy", AssembleEnergy);
    RegisterTower("Booster", AssembleBooster);
}

}  // namespace crystalhold
