/*
 * Reads the four tutorial stages, each a list of at least one step, and refuses steps that the
 * overlay could not show or finish.
 */
#include "game/catalog/FTUEData.h"

namespace {

// Has("hand") decides whether a hand shows, so an offset of 0, 0 still shows one. A step without
// an "excuse" repeats its text.
FTUEData::FTUELevelData ReadStep(const ContentNode& node) {
    FTUEData::FTUELevelData step{
        .target = node.Get("target", FTUETarget::None),
        .showHand = node.Has("hand"),
        .isSwipeHand = node.Get("swipe", false),
        .lockIndex = node.Get("lock", false),
        .pauseGame = node.Get("pause", false),
        .handPos = node.Get("hand", Vec2{0}),
        .popupPos = node.Get("popup", Vec2{0}),
        .EnableGridBlocker = node.Has("gridBlocker"),
        .GridBlockerPosition = node.Get("gridBlocker", Vec3{0}),
        .textBoxText = node["text"].As<std::string>(),
        .excuseText = node.Get("excuse", node["text"].As<std::string>()),
        .bgIndex = node.Get("background", -1),
    };
    node.Check(step.bgIndex < FTUEData::kBackgroundCount, "names a background that does not exist");
    // The default background is -1, so a step without a target must state background 0 and leave
    // "hand" out.
    node.Check(step.target != FTUETarget::None || (step.bgIndex == FTUEData::kTapAnywhere && !step.showHand),
               "has no target, so it can show no hand and must take a tap anywhere");
    return step;
}

FTUEData::FTUEPhaseData ReadStage(const ContentNode& node) {
    FTUEData::FTUEPhaseData stage{node.List(ReadStep)};
    node.Check(!stage.ftueLevelDataList.empty(), "needs at least one step");
    return stage;
}

}  // namespace

FTUEData ReadTutorial(const ContentNode& root) {
    // The order must match the stage constants in FTUEData, which index this list: 0 is the first
    // match, 3 the tower options.
    return {{ReadStage(root["firstMatch"]), ReadStage(root["runes"]), ReadStage(root["talents"]),
             ReadStage(root["towerOptions"])}};
}
