#pragma once

#include "game/kit/EventController.h"
#include "game/screens/tutorial/Spotlight.h"
#include "game/screens/tutorial/TutorialHand.h"
#include "platform/ui/Arming.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// Shows the tutorial's current step, if its stage belongs to this scene. It looks for the step's target in every
/// frame, and stands in the player's way only while there is something to do: a step that is done already is
/// passed over, one whose target is hidden waits unseen, and one that cannot be done lets a tap end the stage.
class UiFTUE final : public Component {
public:
    struct Stage {
        int index;
        /// Whether to lead the player into it. One that is not due still shows once the player has begun it.
        bool isDue = true;
    };
    struct Settings {
        std::vector<Stage> stages;
        TargetFinders targets;
        /// By `FTUEData::Background`.
        std::vector<Spotlight*> bgCollection;
        TutorialHand& ftueHand;
        ui::Rect& popup;
        ui::Label& popupText;
        /// Shown while a tap anywhere moves on.
        ui::Rect& tapHint;
        /// Keeps a tap meant for what lay there a moment before, or a second tap of the one that showed the step,
        /// from passing over a step unread.
        ui::Arming& tapAnywhereArming;
    };

    explicit UiFTUE(Settings inSettings) : settings(std::move(inSettings)) {}

    void OnClickAnywhere();
    /// Whether the step shown keeps a finger at this point of the screen from what lies beneath.
    bool Stops(Vec2 onScreen) const {
        return std::ranges::any_of(settings.bgCollection,
                                   [onScreen](const Spotlight* veil) { return veil->Stops(onScreen); });
    }

private:
    void OnEnable() override;
    void OnStart() override { TryStartFTUE(); }
    void OnDisable() override { subscriptions.Clear(); }
    void OnFrame(float deltaTime) override;
    void HandleFTUEProgress(EventPayload arg);
    /// Null unless the pending stage is one of this scene's.
    const Stage* PendingStage() const;
    void TryStartFTUE();
    void InitUi();
    void DisableUi();
    Sighting FindTarget() const;
    void ShowStep(const Sighting& target);
    void PlacePopup(const Sighting& target) const;

    Settings settings;
    Subscriptions subscriptions;
    /// The step that is shown or waits to be; null for none.
    const FTUEData::FTUELevelData* ftueLevelData = nullptr;
    /// Empty until the step's target has been looked for.
    std::optional<Sighting::State> shownAs;
};

}  // namespace Orvane::Valdrost
