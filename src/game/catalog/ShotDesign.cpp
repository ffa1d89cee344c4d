/*
 * Reads the table of shots and resolves names against it. ReadShot takes the flight and the values
 * that belong to the shot's class, then ReadLook adds the model, trail, impact effect and sound.
 * Models and effects are pointers to assets the shot does not own, so the assets must outlive the
 * table.
 */
#include "game/catalog/ShotDesign.h"

#include "game/catalog/Assets.h"
#include "game/catalog/CheckedValues.h"

namespace Orvane::Valdrost {

namespace {

void ReadLook(const ContentNode& node, const Assets& assets, ShotDesign& shot) {
    shot.model = &assets.models.Read(node["model"]);
    const ContentNode trail = node["trail"];
    shot.trail = {assets.models.Colors().Read(trail["color"]), ReadPositive(trail["width"]), trail.Get("glows", false)};
    shot.trailSeconds = ReadBetween(trail["seconds"], 0.01f, kLongestSpell);
    // Without an "impact" member the pointer stays null.
    if (const auto impact = node.Find("impact")) shot.impactEffect = &assets.effects.Read(*impact);
    shot.impactSound = ReadSoundTag(node, "sound");
}

ShotDesign ReadShot(const ContentNode& node, const Assets& assets) {
    ShotDesign shot{.shotClass = node["class"].As<ShotClass>(),
                    .isEnemyShot = node.Get("enemy", false),
                    .isHoming = node.Get("homing", true)};
    // An arc needs both its height and its length. Without one both stay 0, and the shot flies
    // straight.
    if (const auto arc = node.Find("arc")) {
        shot.arcHeight = ReadPositive((*arc)["height"]);
        shot.arcLength = ReadPositive((*arc)["length"]);
    }
    // From here on a value is read only for the class that uses it. An arrow, for example, keeps a
    // slow factor of 1 and a blast radius of 0, even if its node has such members.
    if (shot.shotClass == ShotClass::Cannon) shot.blastRadius = ReadBetween(node["blastRadius"], 0.1f, kFarthest);
    if (shot.shotClass == ShotClass::Ballista)
        shot.lifeSeconds = ReadBetween(node["lifeSeconds"], 0.01f, kLongestSpell);
    if (shot.shotClass == ShotClass::Debuff) {
        shot.slowFactor = ReadPositive(node["slowFactor"]);
        shot.slowSeconds = ReadBetween(node["slowSeconds"], 0.01f, kLongestSpell);
    }
    ReadLook(node, assets, shot);
    return shot;
}

}  // namespace

ShotTable ReadShots(const ContentNode& root, const Assets& assets) {
    ShotTable shots;
    for (const ContentNode& node : root.Members()) shots[node.Key()] = ReadShot(node, assets);
    return shots;
}

const ShotDesign& ReadShotName(const ContentNode& name, const ShotTable& shots) {
    const auto found = shots.find(name.As<std::string>());
    // Checked before the entry is used, since the end iterator must not be dereferenced.
    name.Check(found != shots.end(), "there is no such shot");
    // Refers to the table's own entry, so the table must outlive the result. Adding other shots to
    // a std::map does not move it.
    return found->second;
}

}  // namespace Orvane::Valdrost
