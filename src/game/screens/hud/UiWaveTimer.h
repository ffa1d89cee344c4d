#pragma once

#include "game/catalog/EnemyWavesConfig.h"
#include "game/catalog/HudData.h"
#include "game/kit/EventController.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// Counts down to the next wave and shows who is in it. A ribbon covers it when the countdown begins and
/// again when it ends.
class UiWaveTimer final : public Component {
public:
    static constexpr std::string_view ANIM_IN_KEY = "In";
    static constexpr std::string_view ANIM_OUT_KEY = "Out";

    struct Settings {
        const HudData::WaveTimer& authored;
        const EnemyWavesConfig& wavesConfig;
        const EnemyDatabase& enemyDatabase;
        Animator& animator;
        /// Each on a badge of its own, its parent, which is shown with it. Kinds beyond the last are left out.
        std::vector<ui::Image*> enemyIcons;
        ui::Rect& containerMain;
        ui::Rect& containerRibbon;
        ui::Label& waveTimerText;
        ui::Label& waveTimerRibbonText;
    };

    explicit UiWaveTimer(Settings inSettings) : settings(std::move(inSettings)) {}

private:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void OnFrame(float deltaTime) override { UpdateTime(deltaTime); }
    void HandleWaveStart(EventPayload arg);
    void HandleWaveSpawnStarted();
    void OnGamePaused(EventPayload arg);
    void InitNextWave(const Wave& wave);
    void InitIcons(const Wave& wave) const;
    void UpdateTime(float deltaTime);
    void UpdateTimerText() const;
    void SetIncomingText() const;
    Routine DelayedWaveOut(float delay) const;
    Routine DelayedAnimIn() const;

    Settings settings;
    Subscriptions subscriptions;
    /// In whole seconds.
    int timeLeft = 0;
    float timeDelta = 0;
    int waveIndex = 0;
    bool isGamePaused = false;
    /// The animator's, from before the pause.
    float animationSpeed = 1;
};

}  // namespace Orvane::Valdrost
