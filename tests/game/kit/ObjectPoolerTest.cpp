/*
 * Checks how pooled objects are handed out, taken back, added and timed. A pool is chosen by its
 * tag; spawning wakes an idle object and returning puts it to sleep at the back of the line. The
 * fixture has a fixed pool, one that may grow, and one whose items live under a canvas instead of
 * under the pooler.
 */
#include "game/kit/ObjectPooler.h"

#include "game/kit/GameplayPause.h"
#include "game/kit/PoolableItem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "support/SceneTest.h"

namespace Orvane::Helper::ObjectPooling {
namespace {

using testing::ElementsAre;

class Pool : public SceneTest {
protected:
    const ObjectTemplate puff{"Puff", [](SceneObject& object) { object.Add<PoolableItem>(PoolableItem::Settings{}); }};
    const ObjectTemplate badge{"Badge", [](SceneObject& object) {
                                   object.Add<ui::Rect>();
                                   object.Add<PoolableItem>(PoolableItem::Settings{});
                               }};
    // Declared before the pooler because members are built in order and the BADGE pool takes its
    // address.
    ui::Rect& badges = ui::Canvas::Create(root, "Canvas").AddChild("Badges");
    ObjectPooler& pooler = root.AddChild("Pools").Add<ObjectPooler>(std::vector<PoolItem>{
        {.tag = "FIXED", .objectTemplate = puff, .size = 2},
        {.tag = "GROWING", .objectTemplate = puff, .size = 1, .dynamic = true, .maxSize = 1},
        {.tag = "BADGE", .objectTemplate = badge, .dynamic = true, .parent = &badges.Object()},
    });
};

TEST_F(Pool, HandsOutTheLongestIdleAndNeverOneObjectTwice) {
    SceneObject *a = pooler.SpawnFromPool("FIXED"), *b = pooler.SpawnFromPool("FIXED");
    // The second return of b must count for nothing. The line is then b, a; were b in it twice,
    // the third spawn below would give out an object already in use.
    for (SceneObject* returned : {b, a, b}) pooler.ReturnToPool(*returned);
    EXPECT_FALSE(a->IsActive());

    EXPECT_EQ(pooler.SpawnFromPool("FIXED", {1, 2, 3}), b);
    EXPECT_EQ(b->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(pooler.SpawnFromPool("FIXED"), a);
    // Both are out and the pool may not grow, so the answer is null with a warning, as it is for
    // an unknown tag.
    EXPECT_EQ(pooler.SpawnFromPool("FIXED"), nullptr);
    EXPECT_EQ(pooler.SpawnFromPool("NONE"), nullptr);
    EXPECT_THAT(log.warnings, ElementsAre("Reached maximum pool size for FIXED", "Pool with tag NONE does not exist."));
}

TEST_F(Pool, GrowsWhenItMayAndTakesBackOnlyItsOwn) {
    EXPECT_EQ(pooler.SpawnFromPool("GROWING")->name, "Puff 2");
    // The pool began with one item, which is still out, so this one is newly made. A maxSize of 1
    // does not prevent that in a dynamic pool.
    EXPECT_EQ(pooler.SpawnFromPool("GROWING")->name, "Puff 3");

    SceneObject& stranger = root.AddChild("Stranger");
    // Refused for lack of a PoolableItem, and the next time for a tag that no pool has. Both times
    // the object is left active.
    pooler.ReturnToPool(stranger);
    stranger.Add<PoolableItem>(PoolableItem::Settings{}).PoolTag = "OTHER";
    pooler.ReturnToPool(stranger);
    EXPECT_TRUE(stranger.IsActive());
    EXPECT_THAT(log.errors, ElementsAre("Stranger is not IPoolable", "OTHER pool is not available."));
}

// An element of the interface is drawn only inside a canvas, so one made under the pooler would never be seen.
TEST_F(Pool, GrowsWhereItsItemsLive) {
    SceneObject& grown = *pooler.SpawnFromPool("BADGE");
    EXPECT_EQ(grown.Parent(), &badges.Object());
    EXPECT_EQ(Service<ui::Screen>().Find(grown.name), &grown.Get<ui::Rect>());
}

TEST_F(Pool, AnEffectGoesBackAfterItsTimeOfUnpausedPlay) {
    auto* item = pooler.Spawn<PoolableItem>("FIXED", Vec3{0});
    item->OnInstantiate(1.0f);
    host.RunSeconds(0.5f);
    Valdrost::GameplayPause::Hold(root);
    host.RunSeconds(3);
    Valdrost::GameplayPause::Release(root);
    host.RunSeconds(0.4f);
    // 0.5 and 0.4 seconds of play make 0.9 of the one second allowed; the 3 seconds on hold do not
    // count. Another 0.2 passes the limit.
    EXPECT_TRUE(item->IsRunning());
    host.RunSeconds(0.2f);
    EXPECT_FALSE(item->IsRunning());
}

}  // namespace
}  // namespace Orvane::Helper::ObjectPooling
