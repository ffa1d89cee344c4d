/*
 * Builds pools of inactive objects when it wakes, then lends them out by tag and takes them back.
 * Each pool is a queue of handles: SpawnFromPool takes from the front, ReturnToPool adds at the
 * back. The tag and idle flag kept in each object's IPoolable connect the two, telling a return
 * which pool to use and whether the object is already there.
 */
#include "game/kit/ObjectPooler.h"

#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace Orvane::Helper::ObjectPooling {
namespace {

/// Numbers the objects of all pools through the whole run.
struct Numbering {
    std::uint64_t itemCount = 0;
};

}  // namespace

void ObjectPooler::OnWake() {
    if (instance) {
        Object().Destroy();
    } else {
        instance = this;
        if (NonDestroyable) Object().KeepAcrossScenes();
    }
    for (const PoolItem& item : itemsToPool) {
        // The pool points into `itemsToPool`, so that list must stay unchanged from here on.
        Pool& pool = poolDictionary[item.tag] = {&item};
        for (int made = 0; made < item.size; ++made) AddIdleObject(pool);
    }
}

SceneObject* ObjectPooler::SpawnFromPool(std::string_view tag, Vec3 position, Quat rotation) {
    const auto found = poolDictionary.find(tag);
    if (found == poolDictionary.end()) {
        Log::Warning("Pool with tag {} does not exist.", tag);
        return nullptr;
    }
    // Objects destroyed while idle leave empty handles behind; those at the front are dropped
    // before the pool is judged empty.
    Pool& pool = found->second;
    while (!pool.idle.empty() && !pool.idle.front()) pool.idle.pop_front();
    if (pool.idle.empty()) {
        // With size 3 and all three lent out, a fixed pool gives null here, while a dynamic one
        // builds a fourth.
        if (!pool.item->dynamic || pool.item->maxSize <= 0) {
            Log::Warning("Reached maximum pool size for {}", tag);
            return nullptr;
        }
        // Beside the others of its pool: the interface's pools live in a canvas, the only place where they are drawn.
        AddIdleObject(pool);
    }

    SceneObject& spawned = *pool.idle.front();
    pool.idle.pop_front();
    // Until this flag is cleared, ReturnToPool would take the object for idle and ignore it.
    MarkIdle(spawned, false);
    spawned.SetPosition(position);
    spawned.SetActive(true);
    spawned.SetRotation(rotation);
    return &spawned;
}

void ObjectPooler::ReturnToPool(SceneObject& returnableObj) {
    auto* poolable = returnableObj.Find<IPoolable>();
    if (!poolable) return Log::Error("{} is not IPoolable", returnableObj.name);
    const auto found = poolDictionary.find(poolable->PoolTag);
    if (found == poolDictionary.end()) return Log::Error("{} pool is not available.", poolable->PoolTag);
    // Comes after the lookups, so a failed return leaves the flag alone. Without it, an object
    // returned twice would be queued twice and lent to two users at once.
    if (std::exchange(poolable->isIdle, true)) return;

    found->second.idle.emplace_back(returnableObj);
    returnableObj.SetActive(false);
}

SceneObject& ObjectPooler::CreateNewObject(const ObjectTemplate& objectTemplate, bool setActive, const std::string& tag,
                                           SceneObject* parent) {
    SceneObject& made = (parent ? *parent : Object()).Instantiate(objectTemplate);
    made.name = fmt::format("{} {}", objectTemplate.name, Service<Numbering>().itemCount++);
    // An object without an IPoolable can still be lent, but ReturnToPool will refuse it.
    if (auto* poolable = made.Find<IPoolable>()) poolable->PoolTag = tag;
    made.SetActive(setActive);
    return made;
}

void ObjectPooler::AddIdleObject(Pool& pool) {
    SceneObject& made = CreateNewObject(pool.item->objectTemplate, false, pool.item->tag, pool.item->parent);
    MarkIdle(made, true);
    pool.idle.emplace_back(made);
}

void ObjectPooler::MarkIdle(const SceneObject& pooled, bool idle) {
    if (auto* poolable = pooled.Find<IPoolable>()) poolable->isIdle = idle;
}

}  // namespace Orvane::Helper::ObjectPooling
