#pragma once

#include "game/battlefield/FramingKeeper.h"
#include "game/catalog/Content.h"
#include "game/kit/ObjectPooler.h"
#include "game/screens/hud/RefusedDropNotice.h"
#include "game/waves/ReplayButtonView.h"

namespace Orvane::Valdrost {

/// What the rest of the match needs from its interface.
struct Hud {
    /// For the match's pooler, which is built afterwards.
    std::vector<Helper::ObjectPooling::PoolItem> pools;
    ReplayButtonView& restartButton;
    /// For the placement to tell why it refused a drop.
    RefusedDropNotice& refusedDrop;
};

/// The whole interface of a match, its tutorial included. The map loader is built before it: the experience must be
/// reset by the time the bar first looks at it.
Hud BuildHud(SceneObject& root, const Content& content, const Arena& arena, const FramingKeeper& framing);

}  // namespace Orvane::Valdrost
