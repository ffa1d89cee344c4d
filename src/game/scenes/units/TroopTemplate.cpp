/*
 * Builds a troop as one scene object with its model, movement, health and melee fighting. The
 * template only holds a callback; BuildTroop does the work when that callback is run on an object.
 * The parts depend on each other, so they are added from the figure up to TC_Melee, which receives
 * all the others.
 */
#include "game/scenes/units/TroopTemplate.h"

#include "game/scenes/units/UnitParts.h"
#include "game/scenes/units/UnitTemplates.h"
#include "game/units/towers/troops/TC_Melee.h"

namespace Orvane::Valdrost {

namespace {

// It has no collider: enemies find a troop only by being struck, and their shots home on it.
void BuildTroop(SceneObject& troop, const TroopDesign& design, const Content& content) {
    // The figure comes first because both the combat handler and TC_Melee take its animator.
    const Figure figure = AddFigure(troop, *design.model, content);
    auto& agent = troop.Add<PathAgent>(PathAgentSettings{.graph = std::string{kGroundGraph}, .clearance = 0.5f});
    auto& combat = troop.Add<TroopCombatHandler>(
        TroopCombatHandler::Settings{.healthBar = AddBar(troop, design.model->Top(), {.size = {1.9f, 0.28f}}),
                                     .maxHealth = design.maxHealth,
                                     .attackRange = design.attackRange},
        figure.animator);
    // TroopMovement is added while these settings are being filled in, so it is on the troop
    // before TC_Melee is.
    troop.Add<TC_Melee>(TC_Melee::Settings{.animator = figure.animator,
                                           .troopMovement = troop.Add<TroopMovement>(agent, design.speed),
                                           .troopCombatHandler = combat,
                                           .deathFeedback = &AddBurst(troop, *content.unitEffects.death)});
}

}  // namespace

ObjectTemplate TroopTemplate(const TroopDesign& design, const Content& content) {
    // The callback captures both arguments by reference, so the design and the content must
    // outlive the template and its copies.
    return {"Troop", [&design, &content](SceneObject& troop) { BuildTroop(troop, design, content); }};
}

}  // namespace Orvane::Valdrost
