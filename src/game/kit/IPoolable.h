#pragma once

#include "game/kit/EventPayload.h"

#include <string>

namespace Orvane::Helper::ObjectPooling {

/// A component whose object can go back to its pool.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// Hands the object back, after any cleaning up of its own.
    virtual void ReturnToPool() = 0;
    /// Called by whoever took the object out, never by the pooler. Each kind says what it expects.
    virtual void OnInstantiate(EventPayload arg) = 0;

    /// Which pool it belongs to. The pooler fills it in.
    std::string PoolTag;

private:
    friend class ObjectPooler;
    bool isIdle = false;
};

}  // namespace Orvane::Helper::ObjectPooling
