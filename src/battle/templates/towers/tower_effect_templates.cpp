/*
 * Registers the effects that towers show: hits, blasts, the level-up and attack-up pictures, and
 * the three parts of the lightning. Plain pictures need only a name, a frame rate and a play mode,
 * while the lightning parts bring component classes of their own.
 */
#include "battle/effects/thunder_effect.h"
#include "battle/templates/template_parts.h"
#include "battle/templates/towers/tower_templates.h"

namespace crystalhold {

namespace {

template <class Part>
void RegisterLightningPart(const ClipDef& clip) {
    // The clip is copied into the builder, because the argument is a temporary that is gone when
    // the template gets built.
    RegisterTemplate(clip.path, [clip](GameObject& root) { AddSpriteEffect<Part>(root, clip); });
}

}  // namespace

void RegisterTowerEffectTemplates() {
    for (const auto* hit : {"MinigunHitEffect", "LogHitEffect", "BladeHitEffect", "SpikeHitEffect", "FlameHitEffect"}) {
        RegisterSpriteEffect(hit, 20, Play::Once);
    }
    for (const auto* blast : {"MissileHitEffect", "MissileUpHitEffect", "FreezeEffect", "FreezeBigEffect"}) {
        RegisterSpriteEffect(blast, 16, Play::Once);
    }
    RegisterSpriteEffect("TowerLevelUpEffect", 10, Play::Once);
    RegisterSpriteEffect("AttackUpEffect", 10, Play::Loop);

    RegisterTemplate("Effect/ThunderEffect", [](GameObject& root) { root.Add<ThunderEffect>(); });
    RegisterLightningPart<ThunderTargetEffect>({"Effect/ThunderTargetEffect", 10});
    RegisterLightningPart<ThunderLinkEffect>({"Effect/ThunderLinkEffect", 20});
}

}  // namespace crystalhold
