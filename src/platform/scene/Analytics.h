#pragma once

#include "platform/scene/World.h"

/// The analytics service: `Service<Analytics>()`. It keeps its reports in memory, and nothing leaves the device.
class Analytics {
public:
    static constexpr int kPreloadScene = 0;

    /// The scene that the application opens with. It readies the service, then gives way to `nextScene`.
    static ObjectTemplate PreloadScene(int nextScene);

    void GameStarted(int level) { startedLevels.push_back(level); }
    void GameFinished(float score) { finishedScores.push_back(score); }

    std::span<const int> StartedLevels() const { return startedLevels; }
    std::span<const float> FinishedScores() const { return finishedScores; }

private:
    std::vector<int> startedLevels;
    std::vector<float> finishedScores;
};
