#pragma once

#include "game/kit/TowerType.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

struct TowerTemplateData {
    TowerType towerType;
    /// Its object carries a `TowerBase` and a `TowerDebugViewer`.
    ObjectTemplate towerTemplate;
};

/// The templates of the towers that can be built.
struct TowerTemplateCollection {
    std::vector<TowerTemplateData> towerTemplateDataArray;

    /// Null for a type without one.
    const ObjectTemplate* GetTowerByType(TowerType type) const {
        const auto found = std::ranges::find(towerTemplateDataArray, type, &TowerTemplateData::towerType);
        return found == towerTemplateDataArray.end() ? nullptr : &found->towerTemplate;
    }
};
