/*
 * Turns a tower's catalog entry into a template that builds the whole tower. The shared frame is
 * built first and yields the settings, the firing feedback is then written into them, and at last
 * the class picks the tower component that receives them. Projectile classes differ only in that
 * component, while area, trap and troop towers have helpers that add parts of their own. The
 * firing feedback gets a recoil and a muzzle burst only for the classes that have no other use for
 * them.
 */
#include "game/scenes/units/TowerTemplate.h"

#include "game/scenes/units/TowerFrame.h"
#include "game/scenes/units/TroopTemplate.h"
#include "game/scenes/units/UnitParts.h"
#include "game/units/towers/BallistaTower.h"
#include "game/units/towers/ChainTower.h"
#include "game/units/towers/HealTower.h"
#include "game/units/towers/KingTower.h"
#include "game/units/towers/LaserVisualHandler.h"
#include "game/units/towers/SniperTower.h"
#include "game/units/towers/TrapTower.h"
#include "game/units/towers/WallTower.h"
#include "game/units/towers/troops/TroopTower.h"
#include "platform/visual/LineRenderer.h"
#include "platform/visual/ParticleSystem.h"

namespace Orvane::Valdrost {

namespace {

/// Round the edge of the tile, those that the player sees best first.
constexpr Vec3 kTroopSpots[] = {{-1.3f, 0, -2.4f}, {1.3f, 0, -2.4f}, {-2.4f, 0, 0}, {2.4f, 0, 0}, {0, 0, 2.4f}};

// Changes the settings it is given, so it must run before they are handed to the tower component;
// a copy made earlier would lack the firing feedback.
FeedbackPlayer& AddFiringFeedback(SceneObject& tower, const TowerDesign& design, TowerBase::Settings& settings) {
    auto& firing = tower.Add<FeedbackPlayer>();
    AddSound(firing, design.sound);
    settings.feedbacks.firing = &firing;
    return firing;
}

/// For the kinds that have no shooting animation to wait for.
void AddRecoil(FeedbackPlayer& firing) {
    // The tower is looked up when the step plays and not when it is added, because the tower
    // component does not exist yet at that point.
    firing.Add<CallStep>([&firing] { firing.Object().Get<TowerBase>().pTowerAnimator().SetTrigger("Attack"); });
}

/// The tower moves the burst to the muzzle of the model on show.
void AddMuzzleFlash(FeedbackPlayer& firing, const TowerDesign& design) {
    // A design without an effect simply gets no burst.
    if (design.effect) firing.Add<BurstStep>(*design.effect);
}

// The particles get a child of their own, named after the effect, so they can be placed apart from
// the tower.
ParticleSystem& AddParticles(SceneObject& tower, const Effect& effect) {
    return tower.AddChild(effect.name).Add<ParticleSystem>(effect, false);
}

// Serves two kinds of tower that share the damage box: one sprays a flame over all in it, the
// other holds a beam on a single target.
void AddAreaTower(SceneObject& tower, const TowerDesign& design, TowerBase::Settings settings) {
    // A box that starts at the tower's middle, and is as long as the range and tall enough for a flyer.
    SceneObject& area = tower.AddChild("Area");
    area.SetLocalScale({design.width, 20, 1});
    // The centre lies half a length ahead, so stretching the box along its forward axis moves the
    // far end alone: at a length of 6 it spans 0 to 6, not -3 to 3.
    auto& box = area.Add<BoxCollider>(BoxSettings{.centre = kForward / 2.0f});
    // Off at first, so that a tower that is not firing touches nobody.
    box.SetEnabled(false);

    auto& burner = tower.Add<DotAoETower>(
        std::move(settings),
        DotAoETower::Weapon{.AoEPivot = area.Add<LookAtTransform>(area, true),
                            .AoECollider = box,
                            .scaleOffset = kForward,
                            .isSingleTarget = design.isSingleTarget,
                            .flameMouth = design.isSingleTarget ? nullptr : &AddParticles(tower, *design.effect)});
    if (!design.isSingleTarget) return;

    SceneObject& beam = tower.AddChild("Beam");
    // Hidden until there is something to aim at, and switched off before its particles and line
    // are added.
    beam.SetActive(false);
    beam.Add<ParticleSystem>(*design.effect);
    tower.Add<LaserVisualHandler>(burner, beam.Add<LineRenderer>(Stroke{design.color, design.width, true}));
}

void AddTrap(SceneObject& tower, const TowerDesign& design, FeedbackPlayer& firing, TowerBase::Settings settings) {
    auto& trap = tower.Add<TrapTower>(std::move(settings));
    // Position and radius are read at each shot, so the burst grows with the trap's upgrades. The
    // step is added after the trap, whose reference it keeps.
    firing.Add<CallStep>([&trap, &design] { Burst(*design.effect, trap.Position(), trap.Stats().radius); });
}

// Gathers the troop template, the least number of troops and the spots before the tower is added,
// since the garrison is moved into it.
void AddTroopTower(SceneObject& tower, const TroopDesign& design, TowerBase::Settings settings,
                   const Content& content) {
    TroopTower::Garrison garrison{.baseTroopTemplate = TroopTemplate(design, content),
                                  .minTroops = design.minTroops,
                                  .HealFeedback = &AddBurst(tower, *content.unitEffects.heal, 1.3f)};
    for (const Vec3 position : kTroopSpots) {
        SceneObject& spot = tower.AddChild("Spot", position);
        // The spot's own position serves as its direction, so each troop looks away from the
        // tower: the one at (2.4, 0, 0) faces along +x.
        spot.SetLocalRotation(LookRotation(position));
        garrison.troopPositions.push_back(&spot);
    }
    tower.Add<TroopTower>(std::move(settings), std::move(garrison));
}

// Frame, firing feedback and tower component must follow in this order, as each adds to or
// consumes the settings of the one before.
void BuildTower(SceneObject& tower, const TowerStatCollection& entry, const Content& content) {
    using enum TowerClass;
    const TowerDesign& design = entry.design;
    const TowerClass kind = design.towerClass;
    TowerBase::Settings settings = BuildTowerFrame(tower, entry, content);

    FeedbackPlayer& firing = AddFiringFeedback(tower, design, settings);
    // These two classes start their attack animation by themselves and fire from within it; a
    // second trigger here would start it again.
    if (kind != Artillary && kind != Sniper) AddRecoil(firing);
    // These three show their effect in another way, as a flame or beam, as particles or as a burst
    // over the radius, so it must not appear at a muzzle too.
    if (kind != DotAoE && kind != Heal && kind != Trap) AddMuzzleFlash(firing, design);

    // Built for any class but used by the four that shoot; for the others it is dropped.
    const ProjectileTower::Weapon gun{design.shot, design.alwaysTargetClosestEnemy};
    switch (kind) {
        case Projectile: tower.Add<ProjectileTower>(settings, gun); break;
        case Artillary: tower.Add<ArtillaryTower>(settings, gun); break;
        case Ballista: tower.Add<BallistaTower>(settings, gun); break;
        case Sniper: tower.Add<SniperTower>(settings, gun); break;
        case Chain: tower.Add<ChainTower>(settings, design.lightningRange); break;
        case DotAoE: AddAreaTower(tower, design, settings); break;
        case Heal: tower.Add<HealTower>(settings, AddParticles(tower, *design.effect)); break;
        case Trap: AddTrap(tower, design, firing, settings); break;
        case Troop: AddTroopTower(tower, design.troops, settings, content); break;
        case Wall: tower.Add<WallTower>(settings); break;
        case King: tower.Add<KingTower>(settings); break;
    }
}

}  // namespace

// Entry and content are held by reference, and some feedback steps keep references into the
// entry's design as well, so both must outlive the template and the towers made from it.
ObjectTemplate TowerTemplate(const TowerStatCollection& entry, const Content& content) {
    return {std::string{NameOf(entry.towerType)},
            [&entry, &content](SceneObject& tower) { BuildTower(tower, entry, content); }};
}

}  // namespace Orvane::Valdrost
