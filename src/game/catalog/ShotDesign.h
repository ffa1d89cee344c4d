#pragma once

#include "platform/core/EnumNames.h"
#include "platform/visual/Stroke.h"

#include <map>
#include <string>

class ContentNode;
struct Effect;
struct Model;

namespace Orvane::Valdrost {

struct Assets;

/// The class that gives a shot its behaviour.
enum class ShotClass { Arrow, IceArrow, Cannon, Debuff, Ballista };

constexpr auto EnumNames(ShotClass) { return NameList("Arrow", "IceArrow", "Cannon", "Debuff", "Ballista"); }

/// What a shot's template is built from. Its damage and speed come from whoever fires it.
struct ShotDesign {
    ShotClass shotClass = ShotClass::Arrow;
    bool isEnemyShot = false;
    /// Otherwise it flies to where its target stood.
    bool isHoming = true;
    /// 0 for a straight flight.
    float arcHeight = 0;
    /// An arc takes as long as a straight flight of this length, however far it goes.
    float arcLength = 0;
    float blastRadius = 0;
    /// Of a debuff shot.
    float slowFactor = 1;
    float slowSeconds = 0;
    /// Of a ballista's bolt.
    float lifeSeconds = 0;

    const Model* model = nullptr;
    Stroke trail;
    float trailSeconds = 0;
    /// May be null.
    const Effect* impactEffect = nullptr;
    /// A sound tag. May be empty.
    std::string impactSound;
};

/// By pool tag, from `content/shots.json`.
using ShotTable = std::map<std::string, ShotDesign, std::less<>>;

ShotTable ReadShots(const ContentNode& root, const Assets& assets);

/// The shot that a value in a content file names.
const ShotDesign& ReadShotName(const ContentNode& name, const ShotTable& shots);

}  // namespace Orvane::Valdrost
