/*
 * Drives the physics one step at a time and compares what it reports with positions chosen by
 * hand. The callbacks that Shot installs write each meeting and parting into a shared trace, and
 * Step raises the world's step event and hands that trace back emptied. An expectation therefore
 * covers just the notifications since the previous Step, in the order they came. The queries at
 * the end need no step at all.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Random.h"
#include "support/SceneTest.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kShots = 3, kTargets = 4, kScenery = 5;

class PhysicsTest : public SceneTest {
protected:
    // Scenery stays unpaired here, so the tests can use that layer for what a shot must pass
    // unheard.
    PhysicsTest() { physics.PairLayers(kShots, LayerMask::Of(kTargets)); }
    // Runs while the trace and the set of heard pairs still exist; the callbacks on the colliders
    // refer to both, and members are destroyed only after TearDown.
    void TearDown() override { world.Shutdown(); }

    SceneObject& Place(std::string name, int layer, Vec3 position) {
        SceneObject& object = root.AddChild(std::move(name), position);
        object.SetLayer(layer);
        return object;
    }
    SphereCollider& Target(std::string name, Vec3 position, float radius = 0.5f) {
        return Place(std::move(name), kTargets, position).Add<SphereCollider>(SphereSettings{.radius = radius});
    }
    /// A trigger whose notifications are traced.
    SphereCollider& Shot(Vec3 position, float radius = 0.1f) {
        auto& shot = Place("shot", kShots, position).Add<SphereCollider>(SphereSettings{radius, {}, true});
        shot.triggerEnter.Add([this](Collider& other) { trace.push_back("+" + other.Object().name); });
        shot.triggerExit.Add([this](Collider& other) { trace.push_back("-" + other.Object().name); });
        return shot;
    }
    std::vector<std::string> Step() {
        world.physicsStepped.Raise();
        return std::exchange(trace, {});
    }

    Physics& physics = Service<Physics>();
    std::vector<std::string> trace;
    // Pairs of range and walker now in contact: added on enter, erased on exit.
    std::set<std::pair<Collider*, Collider*>> heard;
};

TEST_F(PhysicsTest, AFastShotMeetsWhatItPassesInOrderOfMeeting) {
    Target("far", {30, 0, 0}, 0.2f);
    Place("near", kTargets, {10, 0, 0}).Add<BoxCollider>(BoxSettings{.size = Vec3{0.2f}});
    // Missed by a hair: the radii add up to 0.5 + 0.1 = 0.6, and its centre is 0.7 from the path.
    Target("beside", {20, 0, 0.7f});
    Place("unpaired", kScenery, {15, 0, 0}).Add<BoxCollider>();
    SceneObject& shot = Shot({0, 0, 0}).Object();
    EXPECT_THAT(Step(), IsEmpty());

    // One step covers 50 units and ends clear of both targets, so only a sweep along the path can
    // find them. The partings follow a step later, last met first.
    shot.SetPosition({50, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("+near", "+far"));
    EXPECT_THAT(Step(), ElementsAre("-far", "-near"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, AShotThatIsSpentMeetsNothingMoreAndIsNotSweptIntoItsNextLife) {
    Target("first", {10, 0, 0});
    Target("second", {20, 0, 0});
    SphereCollider& shot = Shot({0, 0, 0});
    // Ends the shot's life in the middle of its sweep from 0 to 30 and starts another at 5. The
    // second target, at 20, must then go unheard, and the next step must not sweep back from 30 to
    // 5, which would cross both targets.
    shot.triggerEnter.Add([&](Collider&) {
        shot.Object().SetActive(false);
        shot.Object().SetActive(true);
        shot.Object().SetPosition({5, 0, 0});
    });
    Step();
    shot.Object().SetPosition({30, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("+first", "-first"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, AContactEndsHoweverTheOtherGoes) {
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& object) {
            object.SetPosition({40, 0, 0});
        },
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) { object.Destroy(); },
        [](SceneObject& object) { object.SetLayer(kScenery); },
        [](SceneObject& object) { object.Get<SphereCollider>().SetRadius(0.1f); },
    };
    Shot({0, 0, 0}, 10);
    for (const auto& leave : ways) {
        // In contact by a little: the radii reach 10 + 0.5 = 10.5 and the distance is 10.3.
        // Shrinking the visitor to 0.1 leaves a reach of 10.1, which parts them without a move.
        SceneObject& visitor = Target("visitor", {10.3f, 0, 0}).Object();
        EXPECT_THAT(Step(), ElementsAre("+visitor"));
        EXPECT_THAT(Step(), IsEmpty());
        leave(visitor);
        host.RunFrames();
        EXPECT_THAT(Step(), ElementsAre("-visitor"));
    }
}

TEST_F(PhysicsTest, ARangeThatLosesOneWhileHearingOfAnotherKeepsTrackOfBoth) {
    SphereCollider& range = Shot({0, 0, 0}, 10);
    SceneObject& first = Target("first", {1, 0, 0}).Object();
    SceneObject& second = Target("second", {2, 0, 0}).Object();
    EXPECT_THAT(Step(), ElementsAre("+first", "+second"));

    SceneObject& third = Target("third", {3, 0, 0}).Object();
    // Changes the range's contacts while it is still being told of a new one; the parting from the
    // first must arrive in the same step.
    range.triggerEnter.Add([&](Collider& other) {
        if (&other.Object() == &third) first.SetActive(false);
    });
    EXPECT_THAT(Step(), ElementsAre("+third", "-first"));
    const struct {
        SceneObject& walker;
        Vec3 to;
        const char* told;
    } moves[] = {{second, {40, 0, 0}, "-second"}, {third, {-40, 0, 0}, "-third"}, {third, {4, 0, 0}, "+third"}};
    for (const auto& [walker, to, told] : moves) {
        walker.SetPosition(to);
        EXPECT_THAT(Step(), ElementsAre(told));
    }
}

TEST_F(PhysicsTest, ContactsMatchTheGeometryInAMillingCrowd) {
    Random random;
    const auto anywhere = [&] { return Vec3{random.Range(-70, 70), 0, random.Range(-70, 70)}; };
    std::vector<SphereCollider*> ranges, walkers;
    for (int i = 0; i < 20; ++i) {
        SphereCollider* range = ranges.emplace_back(&Shot(anywhere(), random.Range(1, 60)));
        // A second enter without an exit between fails here, as does an exit without an enter
        // below. The range is captured by value because the loop's variable is gone when the
        // callback runs.
        range->triggerEnter.Add([&, range](Collider& other) { EXPECT_TRUE(heard.emplace(range, &other).second); });
        range->triggerExit.Add([&, range](Collider& other) { EXPECT_EQ(heard.erase({range, &other}), 1u); });
        for (int j = 0; j < 3; ++j) walkers.push_back(&Target("walker", anywhere()));
    }
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 20; ++i) walkers[random.Below(60)]->Object().SetPosition(anywhere());
        ranges[random.Below(20)]->Object().SetPosition(anywhere());
        walkers[random.Below(60)]->SetEnabled(random.Below(2) == 0);
        // The first step also reports walkers that a moved range merely swept past; the second
        // ends those contacts, leaving just what overlaps now.
        Step();
        Step();
        for (SphereCollider* range : ranges) {
            for (SphereCollider* walker : walkers) {
                const bool near = glm::distance(range->Position(), walker->Position()) <= range->Radius() + 0.5f;
                ASSERT_EQ(heard.contains({range, walker}), near && walker->IsEnabled());
            }
        }
    }
}

TEST_F(PhysicsTest, TwoSolidsCollideInsteadOfTriggering) {
    auto& stone = Place("stone", kShots, {0.8f, 0, 0}).Add<SphereCollider>();
    Target("wall", {0, 0, 0});
    stone.triggerEnter.Add([](Collider&) { ADD_FAILURE(); });
    stone.collisionEnter.Add([&](const Collision& collision) {
        trace.push_back(collision.other.Object().name);
        // The point lies on the wall's surface, 0.5 from its centre, though the stone reaches
        // further in.
        EXPECT_FLOAT_EQ(collision.point.x, 0.5f);
    });
    EXPECT_THAT(Step(), ElementsAre("wall"));
}

TEST_F(PhysicsTest, QueriesSeeThePresentInARepeatableOrder) {
    Collider& ahead = Target("ahead", {0, 0, 60});
    Collider& older = Target("older", {1, 0, 0});
    Collider& newer = Target("newer", {-1, 0, 0});
    const Ray ray{{0, 0, 0}, kForward};
    const LayerMask targets = LayerMask::Of(kTargets);

    std::vector<CastHit> hits;
    physics.SphereCast(ray, 1, 100, targets, hits);
    const auto is = [](Collider& collider) { return testing::Field(&CastHit::collider, &collider); };
    // The two beside the start already overlap the sphere, so both are at distance 0 and the older
    // comes first. The one ahead is touched at 60 - 0.5 - 1 = 58.5.
    EXPECT_THAT(hits, ElementsAre(is(older), is(newer), is(ahead)));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[2].distance, 58.5f, 0.01f);
    EXPECT_FALSE(physics.RayCast(ray, 59, targets));

    // No step runs between these changes and the queries.
    SceneObject& carrier = root.AddChild("carrier");
    ahead.Object().SetParent(carrier);
    EXPECT_NEAR(physics.RayCast(ray, Physics::kUnlimited, targets).value().point.z, 59.5f, 0.01f);
    // Carries its child from z = 60 to the origin, into the overlap below.
    carrier.SetPosition({0, 0, -60});
    older.Object().SetLayer(kIgnoreCastsLayer);
    std::vector<Collider*> found;
    physics.OverlapSphere({0, 0, 0}, 1, kDefaultCastLayers, found);
    EXPECT_THAT(found, ElementsAre(&ahead, &newer));
}

TEST_F(PhysicsTest, BoundsFollowScaleAndTurn) {
    SceneObject& beam = Place("beam", kScenery, {1, 0, 0});
    beam.SetLocalScale({1, 1, 10});
    // Turns the beam's long side along x. Its centre, 0.5 scaled by 10, lies 5 ahead of the
    // object, so it spans x from 1 to 11 and z from -0.5 to 0.5.
    beam.LookAt({5, 0, 0});
    const Bounds bounds = beam.Add<BoxCollider>(BoxSettings{.centre = {0, 0, 0.5f}}).WorldBounds();
    EXPECT_TRUE(bounds.Contains({10.9f, 0, 0.4f}));
    EXPECT_FALSE(bounds.Contains({5, 0, 0.6f}));
    EXPECT_FALSE(bounds.Contains({0.9f, 0, 0}));
}

}  // namespace
