#pragma once

#include "game/kit/IPoolable.h"

#include <deque>
#include <limits>
#include <map>

namespace Orvane::Helper::ObjectPooling {

struct PoolItem {
    std::string tag;
    ObjectTemplate objectTemplate;
    /// How many are made when the pooler wakes.
    int size = 0;
    /// Makes one more whenever none is idle.
    bool dynamic = false;
    /// Counts idle objects only, so any positive value lets a dynamic pool grow for ever.
    int maxSize = std::numeric_limits<int>::max();
    /// Where the pool's objects live; the pooler's own object if null.
    SceneObject* parent = nullptr;
};

/// Lends out objects by tag and takes them back, so that a battle need not build any.
class ObjectPooler final : public Component {
public:
    explicit ObjectPooler(std::vector<PoolItem> inItemsToPool, bool nonDestroyable = true)
        : itemsToPool(std::move(inItemsToPool)), NonDestroyable(nonDestroyable) {}

    static ObjectPooler* Instance() { return instance.Get(); }

    /// The object that has been idle longest, now active. Null, with a warning, when the pool has none to give.
    SceneObject* SpawnFromPool(std::string_view tag, Vec3 position = Vec3{0}, Quat rotation = kNoRotation);

    /// The same, for a pool whose objects carry a `T`.
    template <class T>
    T* Spawn(std::string_view tag, Vec3 position, Quat rotation = kNoRotation) {
        SceneObject* spawned = SpawnFromPool(tag, position, rotation);
        return spawned ? &spawned->Get<T>() : nullptr;
    }

    /// Does nothing for an object that is idle already.
    void ReturnToPool(SceneObject& returnableObj);

    SceneObject& CreateNewObject(const ObjectTemplate& objectTemplate, bool setActive, const std::string& tag,
                                 SceneObject* parent);

private:
    struct Pool {
        const PoolItem* item = nullptr;
        std::deque<Handle<SceneObject>> idle;
    };

    void OnWake() override;
    void AddIdleObject(Pool& pool);
    static void MarkIdle(const SceneObject& pooled, bool idle);

    static inline Handle<ObjectPooler> instance;

    std::vector<PoolItem> itemsToPool;
    bool NonDestroyable;
    std::map<std::string, Pool, std::less<>> poolDictionary;
};

}  // namespace Orvane::Helper::ObjectPooling
