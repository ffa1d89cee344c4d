/*
 * Runs a list of steps against one shared clock, taking each from waiting through running to idle.
 * Steps may call back into the player, so stages and flags are changed before the calls that could
 * do so.
 */
#include "platform/animation/FeedbackPlayer.h"

void FeedbackPlayer::Play(Vec3 position, float intensity) {
    if (!IsRunning()) return;
    Stop();
    cue = {position, intensity};
    elapsed = 0;
    playing = true;
    for (const auto& step : steps) step->stage = FeedbackStep::Stage::Waiting;
    SetPhase(Phase::Tweens, true);
    // Advancing by zero begins the undelayed steps now, and those of zero duration also end here.
    OnAdvance(0);
}

void FeedbackPlayer::Stop() {
    if (!std::exchange(playing, false)) return;
    SetPhase(Phase::Tweens, false);
    for (const auto& step : steps) {
        // A step that was still waiting never began, so it gets no `End`.
        if (std::exchange(step->stage, FeedbackStep::Stage::Idle) == FeedbackStep::Stage::Running) step->End();
    }
}

void FeedbackPlayer::OnAdvance(float deltaTime) {
    using enum FeedbackStep::Stage;
    elapsed += deltaTime;
    for (const auto& step : steps) {
        const float age = elapsed - step->delay;
        if (step->stage == Waiting && age >= 0) {
            step->stage = Running;
            step->Begin(cue);
        }
        if (step->stage != Running) continue;
        if (age < step->duration) {
            step->Update(age / step->duration);
        } else {
            // Set before `End`, so that a `Stop` from inside it does not end the step twice.
            step->stage = Idle;
            step->End();
        }
    }
    // A step may have stopped the sequence.
    if (playing && std::ranges::all_of(steps, [](const auto& step) { return step->stage == Idle; })) {
        Stop();
        completed.Raise();
    }
}
