/*
 * Checks when a trigger reports that a collider enters or leaves it, and whether the index behind
 * Physics searches finds what a plain test of the shapes finds. Body and Trigger build small
 * circles, and a Recorder on the trigger's object writes contacts to the log as "t+a" or "t-a".
 * Told and ToldInStep empty that log, so each check sees the lines written since the last one, and
 * a forgotten call would leak lines into the next check. The search tests go to the index or to
 * Physics directly and need no contacts.
 */
#include <cmath>
#include <limits>
#include <random>
#include <ranges>

#include <gmock/gmock.h>

#include "engine/core/game_object.h"
#include "engine/core/run_scoped.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PhysicsLayer bodies = 1;
constexpr PhysicsLayer triggers = 2;

// Writes the name of its own object, a sign and the name of the other, so that one list shows who
// was told, of whom and in which order.
class Recorder : public Component, public TriggerListener {
public:
    // Does nothing by default, so that it can be called without a check; a test replaces it to act
    // in the middle of a delivery.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override {
        Log::Info(object().name() + "+" + other.object().name());
        // Runs after the line is logged, so that whatever the callback causes, such as an exit,
        // appears below the entry that led to it.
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

    // Starts as a body at the origin and then changes layer. Since the mask holds the layer of
    // bodies alone, triggers made here do not notice one another until a test widens the mask.
    static CircleCollider& Trigger(const char* name) {
        CircleCollider& trigger = Body(name, {});
        trigger.SetRadius(1);
        trigger.SetLayer(triggers);
        trigger.SetMask(MaskOf(bodies));
        trigger.object().Add<Recorder>();
        return trigger;
    }

    // Takes the lines without running a frame, which proves that they were written during the
    // calls before it.
    std::vector<std::string> Told() { return std::exchange(log().lines, {}); }

    std::vector<std::string> ToldInStep() {
        RunFrames(2);
        return Told();
    }
};

// With radius 1 the trigger reaches b, as 1.05 is less than 1 + 0.1, but not the corner, which is
// 1.27 away although the squares around the two circles overlap.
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
    // At radius 0.5 the reach is 0.6: b at 1.05 is out, a at 0.2 is in, and c at 0.2 stays without
    // a line.
    EXPECT_THAT(ToldInStep(), ElementsAre("t-b", "t+a"));

    trigger.SetRadius(1.5f);
    EXPECT_THAT(ToldInStep(), ElementsAre("t+b", "t+corner"));
}

TEST_F(TriggerTest, DisablingOrDestroyingEitherSideEndsTheContactAndEnablingBeginsItAnew) {
    Collider& trigger = Trigger("t");
    Collider& a = Body("a", {});
    Collider& b = Body("b", {});
    ToldInStep();

    // Off and on again between two steps is not lost: both contacts end and begin anew, though
    // nothing moved.
    trigger.SetEnabled(false);
    trigger.SetEnabled(true);
    EXPECT_THAT(ToldInStep(), ElementsAre("t-a", "t-b", "t+a", "t+b"));

    a.object().SetActive(false);
    b.object().Destroy();
    // The exits arrive within SetActive and Destroy themselves, not at the next step.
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
    // Entering a destroys it, which ends that contact at once, and then puts the shot away, so the
    // shot hears nothing of b. The tower is served later and finds a gone, so its list holds b
    // alone.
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
    // Watching goes one way: t now sees the layer of u, while u still watches bodies and is told
    // nothing of t. Nor does t report itself, though its mask now includes its own layer.
    EXPECT_THAT(ToldInStep(), ElementsAre("t+u"));

    trigger.SetMask(noLayers);
    EXPECT_THAT(ToldInStep(), ElementsAre("t-u"));
}

TEST_F(TriggerTest, ABoxFollowsItsParentAndSearchesSeeItWithoutAStep) {
    GameObject& tower = GameObject::Create("tower");
    auto& box = tower.AddChild("area").Add<BoxCollider>(Vec2{4, 1});
    // In its own space the box spans -4 to 0 across and -0.5 to 0.5 up. The last case scales that
    // to 2 by 2, turns it by 90 degrees and moves it, which gives 9 to 11 across and -2 to 0 up.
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
        // No frame runs between moving the tower and searching, so the search has to take the new
        // place from the parent by itself.
        EXPECT_THAT(Physics::OverlapCircle(placed.inside, 0.05f), ElementsAre(&box)) << placed.rotation;
        EXPECT_THAT(Physics::OverlapCircle(placed.outside, 0.05f), IsEmpty()) << placed.rotation;
    }
    // The circle is centred on the box, which was not put on the layer of bodies, so the mask
    // alone keeps it out.
    EXPECT_THAT(Physics::OverlapCircle({10, -1}, 1, MaskOf(bodies)), IsEmpty());
}

/// A crowd large enough to be sorted into cells, of circles and turned boxes, some too large for a cell, far outside
/// the cells or not a number, moving, growing where they stand, leaving and coming back; every search, of any shape,
/// must find what a test of every collider finds.
TEST_F(TriggerTest, SearchesOfACrowdFindWhatATestOfEveryColliderFinds) {
    // The fixed seed lets a failing round be repeated. Each draw moves the generator on, so a draw
    // added or removed changes everything after it.
    std::mt19937 random(7);
    const auto between = [&random](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    constexpr float far = ColliderIndex::cellsHalfSide * ColliderIndex::cellSize + 3;
    constexpr float endless = std::numeric_limits<float>::infinity();

    // Stays put: a box that a box a millionth away touches, across the edge of a cell.
    BoxCollider& edge = GameObject::Create("edge").Add<BoxCollider>(Vec2{1, 1});
    edge.transform().SetPosition({1, 0.5f});
    edge.SetLayer(bodies);
    const Shape fixedQueries[] = {
        {.center = {0.4f - 8e-7f, 0.5f}, .halfSize = {0.1f, 0.1f}},
        {.center = {0, 0}, .halfSize = {endless, 0.1f}},
        {.center = {0, 0}, .radius = 40},
    };

    // The edge box stays at index 0; the removal and the moves below skip that place.
    std::vector<Collider*> crowd{&edge};
    const auto resize = [&](Collider& body, float largest) {
        if (auto* circle = dynamic_cast<CircleCollider*>(&body)) {
            circle->SetRadius(between(0.05f, largest));
        } else {
            static_cast<BoxCollider&>(body).SetSize({between(0.1f, 2 * largest), between(0.1f, 2 * largest)});
        }
    };
    const auto placeSomewhere = [&](Collider& body) {
        // One roll decides both size and place, so a body that may grow up to 6 is not one of
        // those sent far away. Above 0.97 it goes to the far corner, and above 0.995 its position
        // is not a number.
        const float roll = between(0, 1);
        resize(body, roll < 0.1f ? 6 : 0.9f);
        body.transform().SetLocalRotation(between(0, 1) < 0.5f ? 0 : between(0, 360));
        const Vec2 place = roll > 0.97f ? Vec2{far, -far} : Vec2{between(-12, 12), between(-12, 12)};
        body.transform().SetPosition(roll > 0.995f ? Vec2{std::nanf(""), 0} : place);
    };
    const auto expectSameAsEveryCollider = [&](const Shape& query, int round) {
        std::vector<Collider*> expected;
        for (Collider* body : crowd) {
            if (body->isLive() && query.Overlaps(body->shape())) expected.push_back(body);
        }
        std::vector<Collider*> found;
        RunScoped<ColliderIndex>().Search(query, MaskOf(bodies), found);
        // The index promises no order here, so both lists are sorted by address. A collider found
        // twice would still make them differ.
        std::ranges::sort(found);
        std::ranges::sort(expected);
        // A failed ASSERT leaves this lambda, not the test, so the remaining queries still run.
        ASSERT_EQ(found, expected) << "round " << round << " at " << query.center.x << "," << query.center.y;
    };

    for (int round = 0; round < 40; ++round) {
        // Up to 300 and down to 20 again, through both thresholds of sorting.
        const std::size_t wanted = round < 20 ? 15 * (round + 1) : 15 * (40 - round) + 5;
        while (crowd.size() < wanted) {
            GameObject& walker = GameObject::Create("walker");
            crowd.push_back(between(0, 1) < 0.7f ? static_cast<Collider*>(&walker.Add<CircleCollider>())
                                                 : &walker.Add<BoxCollider>());
            crowd.back()->SetLayer(bodies);
            placeSomewhere(*crowd.back());
        }
        while (crowd.size() > wanted) {
            // Picks an index from 1 up, which spares the edge box; more than one body is left
            // here, so the remainder is never taken by zero.
            const auto leaving = crowd.begin() + 1 + static_cast<std::ptrdiff_t>(random() % (crowd.size() - 1));
            (*leaving)->object().Destroy();
            crowd.erase(leaving);
        }
        for (Collider* body : crowd | std::views::drop(1)) {
            const float roll = between(0, 1);
            if (roll < 0.05f) {
                // A body that is switched off may still be moved or resized in later rounds, and
                // has to be found at its new place and size when it returns.
                body->SetEnabled(!body->isLive());
            } else if (roll < 0.1f) {
                placeSomewhere(*body);
            } else if (roll < 0.15f) {
                resize(*body, 0.9f);
            } else {
                // A position that is not a number stays so when a step is added, until the body is
                // placed afresh.
                body->transform().SetPosition(body->transform().position() + Vec2{between(-1, 1), between(-1, 1)});
            }
        }
        // The searches run before the frame, so they have to reflect the changes made just above.
        for (const Shape& query : fixedQueries) expectSameAsEveryCollider(query, round);
        for (int query = 0; query < 20; ++query) {
            const float turn = between(0, 6.3f);
            expectSameAsEveryCollider(
                between(0, 1) < 0.5f ? Shape{.center = {between(-14, 14), between(-14, 14)}, .radius = between(0.1f, 6)}
                                     : Shape{.center = {between(-14, 14), between(-14, 14)},
                                             .axis = {std::cos(turn), std::sin(turn)},
                                             .halfSize = {between(0.05f, 4), between(0.05f, 4)}},
                round);
        }
        RunFrames(1);
    }
}

TEST_F(TriggerTest, CellsFindAShapeThatGrewWhereItStandsAndABoxThatTouchesAcrossAnEdge) {
    // The specks make up the crowd. They lie on the line y = -10, out of reach of both queries at
    // y = 0.5.
    for (int i = 0; i < 120; ++i) Body("speck", {-10 + 0.15f * static_cast<float>(i), -10}).SetRadius(0.05f);
    BoxCollider& edge = GameObject::Create("edge").Add<BoxCollider>(Vec2{1, 1});
    edge.transform().SetPosition({1, 0.5f});
    edge.SetLayer(bodies);
    CircleCollider& grower = Body("grower", {5.95f, 0.5f});
    const auto found = [](const Shape& query) {
        std::vector<Collider*> colliders;
        RunScoped<ColliderIndex>().Search(query, MaskOf(bodies), colliders);
        return colliders;
    };
    // Cells of one unit: the box's centre lies in the cell beyond the one that the other box reaches into.
    EXPECT_THAT(found({.center = {0.4f - 8e-7f, 0.5f}, .halfSize = {0.1f, 0.1f}}), ElementsAre(&edge));

    // Growth moves no transform, yet the search must notice it. The query is 0.85 from the centre:
    // out of reach at radius 0.1, within reach at 0.9.
    grower.SetRadius(0.9f);
    EXPECT_THAT(found({.center = {6.8f, 0.5f}, .radius = 0.05f}), ElementsAre(&grower));
}

TEST_F(TriggerTest, AColliderThatLeavesIsTakenOutOfEveryTriggerThatHeldIt) {
    Trigger("t");
    Trigger("u");
    Collider& a = Body("a", {});
    Collider& b = Body("b", {});
    Body("c", {});
    ToldInStep();

    // Not the first that each trigger holds.
    b.SetEnabled(false);
    EXPECT_THAT(Told(), ElementsAre("t-b", "u-b"));
    EXPECT_THAT(ToldInStep(), IsEmpty());
    // Both triggers have already let go of b, so destroying it must not report a second exit.
    b.object().Destroy();
    a.SetEnabled(false);
    EXPECT_THAT(Told(), ElementsAre("t-a", "u-a"));
    EXPECT_THAT(ToldInStep(), IsEmpty());
    EXPECT_THAT(ToldInStep(), IsEmpty());
}
}  // namespace
}  // namespace crystalhold
