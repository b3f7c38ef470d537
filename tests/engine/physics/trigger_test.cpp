#include <random>

#include <gmock/gmock.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PhysicsLayer bodies = 1;
constexpr PhysicsLayer triggers = 2;

class Recorder : public Component, public TriggerListener {
public:
    std::function<void(Collider&)> onEnter = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override {
        Log::Info(object().name() + "+" + other.object().name());
        onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Log::Info(object().name() + "-" + other.object().name()); }
};

class TriggerTest : public EngineTest {
protected:
    static CircleCollider& Body(const char* name, Vec2 position) {
        auto& body = GameObject::Create(name).Add<CircleCollider>(0.1f);
        body.transform().SetPosition(position);
        body.SetLayer(bodies);
        return body;
    }

    static CircleCollider& Trigger(const char* name) {
        CircleCollider& trigger = Body(name, {});
        trigger.SetRadius(1);
        trigger.SetLayer(triggers);
        trigger.SetMask(MaskOf(bodies));
        trigger.object().Add<Recorder>();
        return trigger;
    }

    std::vector<std::string> Told() { return std::exchange(log().lines, {}); }

    std::vector<std::string> ToldInStep() {
        RunFrames(2);
        return Told();
    }
};

TEST_F(TriggerTest, ReportsEachChangeOnceWithExitsFirstAndInOrderOfEnabling) {
    CircleCollider& trigger = Trigger("t");
    Collider& a = Body("a", {5, 0});
    Body("b", {0, 1.05f});
    Body("c", {0, -0.2f});
    Body("corner", {0.9f, 0.9f});
    EXPECT_THAT(ToldInStep(), ElementsAre("t+b", "t+c"));
    EXPECT_THAT(ToldInStep(), IsEmpty());

    a.transform().SetPosition({0.2f, 0});
    trigger.SetRadius(0.5f);
    EXPECT_THAT(ToldInStep(), ElementsAre("t-b", "t+a"));

    trigger.SetRadius(1.5f);
    EXPECT_THAT(ToldInStep(), ElementsAre("t+b", "t+corner"));
}

TEST_F(TriggerTest, DisablingOrDestroyingEitherSideEndsTheContactAndEnablingBeginsItAnew) {
    Collider& trigger = Trigger("t");
    Collider& a = Body("a", {});
    Collider& b = Body("b", {});
    ToldInStep();

    trigger.SetEnabled(false);
    trigger.SetEnabled(true);
    EXPECT_THAT(ToldInStep(), ElementsAre("t-a", "t-b", "t+a", "t+b"));

    a.object().SetActive(false);
    b.object().Destroy();
    EXPECT_THAT(Told(), ElementsAre("t-a", "t-b"));
    a.object().SetActive(true);
    EXPECT_THAT(ToldInStep(), ElementsAre("t+a"));

    // As a pool does: the object is told nothing while it is away, and everything afresh when it is back.
    trigger.object().SetActive(false);
    EXPECT_THAT(ToldInStep(), IsEmpty());
    trigger.object().SetActive(true);
    EXPECT_THAT(ToldInStep(), ElementsAre("t+a"));
}

TEST_F(TriggerTest, WhatIsTakenAwayInMidDeliveryGetsNoFurtherContacts) {
    Collider& shot = Trigger("shot");
    Trigger("tower");
    Body("a", {});
    Body("b", {});
    shot.object().Get<Recorder>()->onEnter = [&](Collider& victim) {
        victim.object().Destroy();
        shot.object().SetActive(false);
    };
    EXPECT_THAT(ToldInStep(), ElementsAre("shot+a", "shot-a", "tower+b"));
}

TEST_F(TriggerTest, NoticesOnlyLayersThatItWatches) {
    Collider& trigger = Trigger("t");
    Trigger("u");
    EXPECT_THAT(ToldInStep(), IsEmpty());

    trigger.SetMask(allLayers);
    EXPECT_THAT(ToldInStep(), ElementsAre("t+u"));

    trigger.SetMask(noLayers);
    EXPECT_THAT(ToldInStep(), ElementsAre("t-u"));
}

TEST_F(TriggerTest, ABoxFollowsItsParentAndSearchesSeeItWithoutAStep) {
    GameObject& tower = GameObject::Create("tower");
    auto& box = tower.AddChild("area").Add<BoxCollider>(Vec2{4, 1});
    box.SetOffset({-2, 0});

    const struct {
        Vec2 position;
        float rotation;
        Vec2 scale;
        Vec2 inside;
        Vec2 outside;
    } cases[] = {
        {{0, 0}, 0, {1, 1}, {-3.9f, 0.4f}, {-3.9f, 0.6f}},
        {{0, 0}, 0, {-1, 1}, {3.9f, 0.4f}, {-0.2f, 0}},
        {{0, 0}, 45, {-1, 1}, {2.7f, 2.7f}, {2.5f, 0.5f}},
        {{10, 0}, 90, {0.5f, 2}, {10.9f, -1.9f}, {10, -2.2f}},
    };
    for (const auto& placed : cases) {
        tower.transform().SetLocalPosition(placed.position);
        tower.transform().SetLocalRotation(placed.rotation);
        tower.transform().SetLocalScale(placed.scale);
        EXPECT_THAT(Physics::OverlapCircle(placed.inside, 0.05f), ElementsAre(&box)) << placed.rotation;
        EXPECT_THAT(Physics::OverlapCircle(placed.outside, 0.05f), IsEmpty()) << placed.rotation;
    }
    EXPECT_THAT(Physics::OverlapCircle({10, -1}, 1, MaskOf(bodies)), IsEmpty());
}

/// A crowd large enough to be sorted into cells, with shapes too large for a cell, far outside the cells, and not a
/// number, moving, shrinking, leaving and coming back; every search must find what a test of every collider finds.
TEST_F(TriggerTest, SearchesOfACrowdFindWhatATestOfEveryColliderFinds) {
    std::mt19937 random(7);
    const auto between = [&random](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    constexpr float far = ColliderIndex::cellsHalfSide * ColliderIndex::cellSize + 3;

    std::vector<CircleCollider*> crowd;
    const auto placeSomewhere = [&](CircleCollider& body) {
        const float roll = between(0, 1);
        body.SetRadius(roll < 0.1f ? between(1, 6) : between(0.05f, 0.6f));
        const Vec2 place = roll > 0.97f ? Vec2{far, -far} : Vec2{between(-12, 12), between(-12, 12)};
        body.transform().SetPosition(roll > 0.995f ? Vec2{std::nanf(""), 0} : place);
    };
    const auto check = [&](int round) {
        for (int query = 0; query < 20; ++query) {
            const Vec2 center{between(-14, 14), between(-14, 14)};
            const float radius = query == 0 ? 40 : between(0.1f, 6);
            std::vector<Collider*> expected;
            for (CircleCollider* body : crowd) {
                const Shape probe{.center = center, .radius = radius};
                if (body->isLive() && probe.Overlaps(body->shape())) expected.push_back(body);
            }
            std::vector<Collider*> found = Physics::OverlapCircle(center, radius, MaskOf(bodies));
            std::ranges::sort(found);
            std::ranges::sort(expected);
            ASSERT_EQ(found, expected) << "round " << round << ", query " << query;
        }
    };

    for (int round = 0; round < 40; ++round) {
        // Up to 300 and down to 20 again, through both thresholds of sorting.
        const std::size_t wanted = round < 20 ? 15 * (round + 1) : 15 * (40 - round) + 5;
        while (crowd.size() < wanted) {
            crowd.push_back(&Body("walker", {}));
            placeSomewhere(*crowd.back());
        }
        while (crowd.size() > wanted) {
            const auto leaving = crowd.begin() + static_cast<std::ptrdiff_t>(random() % crowd.size());
            (*leaving)->object().Destroy();
            crowd.erase(leaving);
        }
        for (CircleCollider* body : crowd) {
            const float roll = between(0, 1);
            if (roll < 0.05f) {
                body->SetEnabled(!body->isLive());
            } else if (roll < 0.1f) {
                placeSomewhere(*body);
            } else {
                body->transform().SetPosition(body->transform().position() + Vec2{between(-1, 1), between(-1, 1)});
            }
        }
        check(round);
        RunFrames(1);
    }
}

}  // namespace
}  // namespace crystalhold
