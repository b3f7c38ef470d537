/*
 * Gathers the five registration steps for towers, their shots and their effects into one call.
 */
#include "battle/templates/towers/tower_templates.h"

namespace crystalhold {

void RegisterTowerTemplates() {
    RegisterMeleeTowerTemplates();
    RegisterRangedTowerTemplates();
    RegisterSupportTowerTemplates();
    RegisterTowerShotTemplates();
    RegisterTowerEffectTemplates();
}

}  // namespace crystalhold
