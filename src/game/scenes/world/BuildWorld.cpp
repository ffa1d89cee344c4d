/*
 * Puts an arena's scenery together in two forms: live in the scene, and as a diorama for a level's
 * picture. Both let IslandBuilder fill a model, but the live one adds the sea and the diorama the
 * underside and the starting towers. Geometry goes into one model, while effects become separate
 * child objects. In both, the bounds are measured once the model is complete and before it is
 * handed over.
 */
#include "game/scenes/world/BuildWorld.h"

#include "game/catalog/ModelNames.h"
#include "game/scenes/world/IslandBuilder.h"
#include "platform/core/Services.h"
#include "platform/visual/ParticleSystem.h"
#include "platform/visual/PictureBook.h"
#include "platform/visual/StaticBatch.h"
#include "platform/visual/Sun.h"

namespace Orvane::Valdrost {
namespace {

/// How far beyond the tiles, and how far above and below them, shadows are cast.
constexpr Vec3 kShadowMargin{14, 8, 14};

// A null effect adds no object, so callers can pass a look's effect without checking it.
void AddEffect(SceneObject& parent, const Effect* effect, const Transform& placement) {
    if (!effect) return;
    SceneObject& emitter = parent.AddChild(effect->name);
    emitter.SetLocalTransform(placement);
    emitter.Add<ParticleSystem>(*effect);
}

void AddLandmarkEffects(SceneObject& parent, const ArenaMap& map, const LandLooks& looks) {
    for (const Vec2i gate : map.gates)
        AddEffect(parent, looks.gate.effect, {map.PositionOf(gate), LookRotation(map.GateFacing(gate))});
    // Cells are stored row by row, so on a map 10 wide index 23 is cell {3, 2}. The index must
    // advance for every cell, with or without an effect.
    for (int i = 0; const MapCell& cell : map.cells) {
        AddEffect(parent, looks.specialTiles[std::size_t(cell.special)].effect,
                  {map.PositionOf({i % map.size.x, i / map.size.x})});
        ++i;
    }
}

Diorama MakeDiorama(const Arena& arena, const Content& content) {
    auto model = std::make_unique<Model>();
    IslandBuilder builder{*model, arena, content.lands};
    builder.AddIsland();
    builder.AddUnderside();

    const auto addTower = [&](TowerType type, int levelIndex, Vec2i cell, float scale) {
        model->Append(content.assets->models.Get(ModelName(type, levelIndex)),
                      {arena.map.PositionOf(cell), EulerRotation({0, 180, 0}), Vec3{scale}});
    };
    // The keep is larger than life, to be seen in a small picture.
    addTower(TowerType::King, 0, arena.map.king, 1.6f);
    for (const PreplacedTowerData& tower : arena.towers)
        addTower(tower.TowerType, tower.TowerLevelIndex, tower.cell, 1);
    // The towers are part of the model too, so the bounds must wait for them.
    model->MeasureBounds();
    return {std::move(model), content.lands.Of(arena.land).lighting};
}

}  // namespace

void BuildWorld(SceneObject& parent, const Arena& arena, const Content& content) {
    auto model = std::make_unique<Model>();
    IslandBuilder builder{*model, arena, content.lands};
    builder.AddIsland();
    builder.AddSea();
    // This must follow the last change to the geometry and precede the move into the batch, which
    // leaves `model` empty.
    model->MeasureBounds();

    const LandLook& land = content.lands.Of(arena.land);
    SceneObject& scenery = parent.AddChild("Scenery");
    scenery.Add<StaticBatch>(std::move(model));
    scenery.Add<Sun>(land.lighting, Bounds{.extents = arena.map.Extents() + kShadowMargin});
    // The weather's emitter stands at sea level, not at the height of the tiles.
    AddEffect(scenery, land.weather, {kUp * kSeaLevel});
    AddLandmarkEffects(scenery, arena.map, content.lands);
}

void RegisterArenaPictures(const Content& content) {
    for (const LevelSpriteData& level : content.levels.LevelPrefabMap) {
        // Registers a callback rather than a finished model. It refers to the level and the
        // content, so both must stay alive and in place for as long as the book may call it.
        Service<PictureBook>().Register(level.DisplayImage.name,
                                        [&] { return MakeDiorama(level.LevelPrefab, content); });
    }
}

}  // namespace Orvane::Valdrost
