/*
 * Plays effects in a running battle and follows them through creation by name, play, release and
 * the next use. The fixture begins the battle before each test and reaches the effect manager
 * through the stage. A finished effect goes back to its pool, where a later creation by the same
 * name picks it up, so several tests check the second use as well as the first.
 */
#include "battle/battle_test.h"
#include "battle/effects/effect_manager.h"
#include "battle/effects/sequence_effect.h"
#include "battle/effects/thunder_effect.h"
#include "battle/templates/template_parts.h"

namespace crystalhold {

namespace {

class EffectTest : public BattleTest {
protected:
    void SetUp() override { Begin(); }

    static EffectManager& effects() { return *stage().effectMgr; }
};

TEST_F(EffectTest, AOneShotReturnsToItsPoolOnceAndIsUsedAgain) {
    auto* effect = effects().CreateEffect<SpriteEffect>("HitEffect", {});
    // Five frames at 10 a second last 0.5 s: still playing at 0.45 s, over by 0.65 s.
    effect->framePerSec = 10;
    effect->sprites.resize(5);
    int ends = 0;
    effect->endCallback.Bind([&] { ++ends; });
    RunFor(0.45f);
    EXPECT_FALSE(effect->isReleased());
    RunFor(0.2f);
    EXPECT_FALSE(effect->isLive());
    EXPECT_EQ(ends, 1);

    // The effect has already gone back by itself. If this second release pooled it again, both
    // creations below would get the same object.
    effect->Release();
    EXPECT_EQ(effects().CreateEffect("HitEffect", {1, 2}), effect);
    EXPECT_NE(effects().CreateEffect("HitEffect", {}), effect);
    EXPECT_TRUE(effect->isLive());
    EXPECT_EQ(effect->transform().position(), Vec2(1, 2));
}

TEST_F(EffectTest, WhatNoPoolMadeIsDestroyedAndAnUnknownNameGivesNothing) {
    // The handle turns null once its object is destroyed, which is how the end of an effect
    // without a pool shows.
    const Handle stray = &GameObject::Create("Stray").Add<EffectBase>();
    stray->SetAutoRelease(0.2f);
    RunFor(0.3f);
    EXPECT_EQ(stray, nullptr);
    EXPECT_EQ(effects().CreateEffect("Unknown", {}), nullptr);
}

TEST_F(EffectTest, ASequenceRunsThroughItsPartsInEachUse) {
    RegisterTemplate("Effect/Parts", [](GameObject& root) {
        const auto part = [&root](Play play) {
            SpriteEffect& effect = AddSpriteEffect(root.AddChild("Part"), {"Effect/HitEffect", 20, play});
            // A part that ends must stay with its sequence, because the next use plays the same
            // three parts.
            effect.autoRelease = false;
            return &effect;
        };
        auto& sequence = root.Add<SequenceEffect>();
        sequence.startEffect = part(Play::Once);
        sequence.doingEffect = part(Play::Loop);
        sequence.endEffect = part(Play::Once);
    });

    for (int use = 0; use < 2; ++use) {
        auto& effect = *effects().CreateEffect<SequenceEffect>("Parts", {});
        const auto shown = [&] {
            return std::array{effect.startEffect->isLive(), effect.doingEffect->isLive(), effect.endEffect->isLive()};
        };
        EXPECT_EQ(shown(), (std::array{true, false, false}));
        // One second outlasts the start part, and the loop then goes on until Stop switches to the
        // end part at once.
        RunFor(1);
        EXPECT_EQ(shown(), (std::array{false, true, false}));
        effect.Stop();
        EXPECT_EQ(shown(), (std::array{false, false, true}));
        RunFor(1);
        EXPECT_TRUE(effect.isReleased());
    }
}

TEST_F(EffectTest, ALightningJoinsItsVictimsAndLastsAsLongWhenReused) {
    for (const int row : {5, 2}) {
        MonsterUnit& a = Spawn(dummy, {-2, row});
        MonsterUnit& b = Spawn(dummy, {2, row});
        auto& lightning = *effects().CreateEffect<ThunderEffect>("ThunderEffect", {});
        lightning.Init(std::vector<UnitBase*>{&a, &b});
        const Transform& link = lightning.object().GetInChildren<ThunderLinkEffect>()->transform();

        a.Teleport(WorldOf({-6, row}));
        b.Die(nullptr);
        // The link follows the living victim but keeps the place where the other died, so moving
        // the body must not pull it. Halfway between cells -6 and 2 is cell -2, at x = -1.28.
        b.transform().SetPosition({});
        RunFor(0.45f);
        EXPECT_NEAR(link.position().x, -1.28f, 0.01f);
        EXPECT_NEAR(link.localScale().x, 2, 0.02f);
        EXPECT_FALSE(lightning.isReleased());
        RunFor(0.1f);
        EXPECT_TRUE(lightning.isReleased());
        EXPECT_TRUE(lightning.object().children().empty());
    }
}

}  // namespace

}  // namespace crystalhold
