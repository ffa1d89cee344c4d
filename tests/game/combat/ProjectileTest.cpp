/*
 * Fires pooled shots at enemies and bare marks and checks whom they hit, how often and where they
 * end. Most tests follow one path: Begin, place the enemies, Fire, AwaitEnd until the shot stops
 * running, then compare the health lost with the 10 that each shot carries. Several tests move,
 * recycle or pause things between firing and landing, since a shot flies for many frames.
 */
#include "game/combat/Projectile.h"

#include "support/BattleTest.h"

using namespace Orvane::Valdrost;

namespace {

class ShotTest : public BattleTest {
protected:
    ShotTest() {
        // Fixed here because the tests count on them: a blast of 5 reaches the next cell, and a
        // factor of 0.25 gives the quarter speed that the hex test expects.
        content.shots.at("CANNONBALL").blastRadius = 5;
        content.shots.at("HEX").slowFactor = 0.25f;
        content.shots.at("HEX").slowSeconds = 2;
    }

    static ProjectileBase& Fire(std::string_view tag, Vec3 from, SceneObject& target, float speed = 40) {
        auto& shot = *Orvane::Helper::ObjectPooling::ObjectPooler::Instance()->Spawn<ProjectileBase>(tag, from);
        shot.OnInstantiate(ProjectConstants::EnemyTag);
        shot.LaunchProjectile(target, {.Value = 10}, speed);
        return shot;
    }

    /// Checks on every frame that the shot is somewhere, and of some size.
    void AwaitEnd(const ProjectileBase& shot) {
        // Scaling a direction of no length to a unit one divides by zero and gives NaN, which then
        // spreads to position and size. Looking on every frame catches it even if the shot ends in
        // time.
        EXPECT_TRUE(host->RunUntil(
            [&] {
                EXPECT_TRUE(IsFinite(shot.Position()) && IsFinite(shot.Object().LocalScale()));
                return !shot.IsRunning();
            },
            5));
    }

    Vec3 Above(Vec2i cell) { return At(cell) + kUp * 4.0f; }
};

TEST_F(ShotTest, AHomingShotHitsARunnerExactlyOnceAtAnyFrameRate) {
    Begin();
    EnemyStats runner = Walker();
    runner.MovementSpeed = 9;
    // At 10 frames a second a shot of speed 130 covers 13 units in one step, so it could jump over
    // its target if only end points were compared. Exactly 10 lost shows one hit, neither none nor
    // two.
    for (const float rate : {10.0f, 20.0f, 60.0f, 144.0f}) {
        host->frameTime = 1 / rate;
        for (const char* tag : {"ARROW", "ICE_SHARD", "BULLET", "HEX"}) {
            for (const float speed : {20.0f, 130.0f}) {
                for (const EnemyType type : {EnemyType::SMALL, EnemyType::BAT}) {
                    BaseEnemyController& enemy = SpawnAtGate(type, runner);
                    AwaitEnd(Fire(tag, Above({2, 9}), enemy.HitPoint(), speed));
                    EXPECT_EQ(Lost(enemy), 10) << tag << " at speed " << speed << " and " << rate << " frames a second";
                    // Clears the field, so the next shot meets no enemy but its own.
                    enemy.CombatHandler().Die();
                }
            }
        }
    }
}

TEST_F(ShotTest, HitsOnlyTheFirstOfTheEnemiesThatItTouchesInOneStep) {
    Begin();
    const auto& first = Stand({4, 5});
    const auto& twin = Stand({4, 5});
    const auto& target = Stand({4, 7});
    AwaitEnd(Fire("BULLET", At({4, 3}) + kUp, target.HitPoint()));
    // The two stand on one spot and either may count as the first, so the sum is checked.
    EXPECT_EQ(Lost(first) + Lost(twin), 10);
    EXPECT_EQ(Lost(target), 0);
}

TEST_F(ShotTest, DoesNotFollowItsTargetIntoAnotherLife) {
    Begin();
    for (const bool aimsAtFeet : {false, true}) {
        BaseEnemyController& enemy = Stand({4, 8});
        const ProjectileBase& shot = Fire("BULLET", Above({4, 2}), aimsAtFeet ? enemy.Object() : enemy.HitPoint());
        // Lets the shot get under way before its target is recycled; the same object then starts a
        // new life elsewhere.
        host->RunFrames(3);
        Recycle(enemy, At({0, 2}));
        AwaitEnd(shot);
        EXPECT_EQ(Lost(enemy), 0);
        // The shot still ends within 1 of where the enemy stood when it was lost.
        EXPECT_LT(glm::distance(Flat(shot.Position()), At({4, 8})), 1);
    }
}

TEST_F(ShotTest, SurvivesAFlightOfNoLength) {
    Begin();
    for (const char* tag : {"ARROW", "BULLET", "CANNONBALL", "BOLT"}) {
        BaseEnemyController& enemy = Stand({4, 5});
        // The shot starts on the very point it aims at, so there is no direction to take from the
        // way.
        AwaitEnd(Fire(tag, enemy.HitPoint().Position(), enemy.HitPoint()));
        EXPECT_EQ(Lost(enemy), 10) << tag;
        enemy.CombatHandler().Die();
    }
}

// The way may also shrink to nothing in flight, or have no level part to follow.
TEST_F(ShotTest, KeepsItsShapeOnAWayOfNoLength) {
    Begin();
    SceneObject& mark = Service<World>().SceneRoot(int(ESceneIndex::EGameScene))->AddChild("Mark");
    const Vec3 start = Above({4, 2});
    for (const char* tag : {"BULLET", "ARROW"}) {
        mark.SetPosition(Above({4, 6}));
        const ProjectileBase& shot = Fire(tag, start, mark);
        host->RunFrames(3);
        // Brings the target back to where the shot began, so the way from start to target is zero
        // while the shot is already in the air.
        mark.SetPosition(start);
        AwaitEnd(shot);
    }
    // Straight below the start: the way has length, but its level part is zero.
    mark.SetPosition(start - kUp * 3.0f);
    AwaitEnd(Fire("BOLT", start, mark));
}

TEST_F(ShotTest, AShellBurstsWhereItsTargetStoodEvenDuringAPause) {
    Begin();
    BaseEnemyController& target = Stand({4, 6});
    const auto& beside = Stand({5, 6});
    const ProjectileBase& shell = Fire("CANNONBALL", Above({4, 4}), target.HitPoint());
    // The target leaves after the shot is fired. The shell bursts at cell 4, 6 all the same, and
    // so hurts the neighbour and spares the target.
    MoveTo(target, {0, 0});
    SetPaused(true);
    AwaitEnd(shell);
    EXPECT_EQ(Lost(beside), 10);
    EXPECT_EQ(Lost(target), 0);
}

// Even the shots of towers that never aim at flyers.
TEST_F(ShotTest, FlyersAreHitLikeWalkers) {
    Begin();
    const auto& target = Stand({4, 8});
    // Stands on the line between the muzzle at row 2 and the target at row 8, so it takes the hit
    // in the target's stead.
    const auto& inTheWay = Stand({4, 5}, Dummy(), EnemyType::BAT);
    AwaitEnd(Fire("BOLT", Above({4, 2}), target.HitPoint()));
    EXPECT_EQ(Lost(inTheWay), 10);
    EXPECT_EQ(Lost(target), 0);

    const auto& beside = Stand({5, 8}, Dummy(), EnemyType::BAT);
    AwaitEnd(Fire("CANNONBALL", Above({4, 7}), target.HitPoint()));
    EXPECT_EQ(Lost(beside), 10);
}

TEST_F(ShotTest, AHexHurtsAndSlowsEverythingOnItsWay) {
    Begin();
    const std::array enemies{&Spawn(EnemyType::SMALL, At({4, 4})), &Spawn(EnemyType::SMALL, At({4, 7}))};
    SetPaused(true);
    // Aimed at the farther enemy, so the nearer one is hurt in passing; unlike a bullet, the hex
    // is not used up by its first hit.
    AwaitEnd(Fire("HEX", Above({4, 2}), enemies[1]->HitPoint()));
    for (const BaseEnemyController* enemy : enemies) {
        EXPECT_EQ(Lost(*enemy), 10);
        EXPECT_EQ(enemy->MovementHandler().Speed(), kSpeed / 4);
    }
}

}  // namespace
