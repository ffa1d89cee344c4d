#include "game/catalog/FTUEData.h"

namespace {

FTUEData::FTUELevelData ReadStep(const ContentNode& node) {
    return {
        .showHand = node.Has("hand"),
        .isSwipeHand = node.Get("swipe", false),
        .lockIndex = node.Get("lock", false),
        .pauseGame = node.Get("pause", false),
        .handPos = {node.Get("hand", Vec2{0}), 0},
        .popupPos = {node.Get("popup", Vec2{0}), 0},
        .EnableGridBlocker = node.Has("gridBlocker"),
        .GridBlockerPosition = node.Get("gridBlocker", Vec3{0}),
        .textBoxText = node["text"].As<std::string>(),
        .bgIndex = node.Get("background", -1),
    };
}

FTUEData::FTUEPhaseData ReadStage(const ContentNode& node) {
    FTUEData::FTUEPhaseData stage{node.List(ReadStep)};
    node.Check(!stage.ftueLevelDataList.empty(), "needs at least one step");
    return stage;
}

}  // namespace

FTUEData ReadTutorial(const ContentNode& root) {
    return {{ReadStage(root["firstMatch"]), ReadStage(root["runes"]), ReadStage(root["talents"]),
             ReadStage(root["towerOptions"])}};
}
