/*
 * Runs the tutorial's overlay: the veils, the hand and the popup. Progress events choose the step,
 * and each frame then looks for its target and shows, hides or completes the step accordingly.
 * `shownAs` remembers the state last shown, so that pausing and arming the tap happen once per
 * change, while the placing is repeated to follow a moving target.
 */
#include "game/screens/tutorial/UiFTUE.h"

#include "game/kit/AudioHandler.h"
#include "game/progression/FTUEController.h"
#include "platform/core/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace Orvane::Valdrost {

using State = Sighting::State;

namespace {

/// Between the popup and what it speaks of, in interface units. Below that, the hand needs room too.
constexpr float kGapAbove = 36;
constexpr float kGapBelow = 84;
/// From the end of a drag, which keeps the tiles around it in view.
constexpr float kGapAboveDrag = 150;
/// The bubble's height, and with room at its foot for the hint to tap.
constexpr float kBubbleHeight = 124, kBubbleHeightWithHint = 160;

FTUEController& Tutorial() { return *FTUEController::Instance(); }

}  // namespace

void UiFTUE::OnClickAnywhere() {
    AudioHandler::PlayGenericUIButtonClickAudio();
    // A step whose target cannot be had cannot be finished either, so the tap gives up the rest of
    // its stage.
    shownAs == State::Impossible ? Tutorial().SkipRestOfStage() : Tutorial().ProgressFTUEPhase();
}

void UiFTUE::OnEnable() {
    subscriptions.Listen(EventID::EVENT_FTUE_PROGRESS, Bind(*this, &UiFTUE::HandleFTUEProgress));
    DisableUi();
}

void UiFTUE::OnFrame(float) {
    if (!ftueLevelData) return;
    const Sighting target = FindTarget();
    if (target.state == State::Done) return Tutorial().ProgressFTUEPhase();

    const bool isNew = target.state != shownAs;
    if (isNew) {
        DisableUi();
        // Must come after `DisableUi`, which sets `shownAs` to hidden.
        shownAs = target.state;
        // A step that still waits for its target does not ask to hold the game.
        const bool pauses = ftueLevelData->pauseGame && shownAs != State::Hidden;
        pauses ? Tutorial().HoldPause() : Tutorial().TryTogglePause();
    }
    if (shownAs == State::Hidden) return;
    ShowStep(target);
    // Only on a change, or the arming would start over every frame.
    if (isNew) settings.tapAnywhereArming.Start();
}

// An empty payload starts the stage afresh, if it is due. Any other shows the current step without
// asking whether the stage is due.
void UiFTUE::HandleFTUEProgress(EventPayload arg) {
    DisableUi();
    ftueLevelData = nullptr;
    if (arg.IsEmpty()) {
        TryStartFTUE();
    } else if (PendingStage()) {
        InitUi();
    }
}

const UiFTUE::Stage* UiFTUE::PendingStage() const {
    const auto stage = std::ranges::find(settings.stages, Tutorial().GetCurrentIndex(), &Stage::index);
    return stage == settings.stages.end() ? nullptr : &*stage;
}

void UiFTUE::TryStartFTUE() {
    const Stage* stage = PendingStage();
    if (!stage) return;
    // Whatever earlier steps had opened has gone with their scene.
    Tutorial().RewindStage();
    // A stage that is not due must leave no step behind, or `OnFrame` would show it.
    ftueLevelData = nullptr;
    if (stage->isDue) InitUi();
}

void UiFTUE::InitUi() {
    ftueLevelData = &Tutorial().GetCurrentFTUELevelData();
    // Until the target has been looked for, no touch may slip through between two steps.
    settings.bgCollection[FTUEData::kClearSpotlight]->SetVisible(true);
    settings.bgCollection[FTUEData::kClearSpotlight]->SetHole(std::nullopt);
    // Unset differs from every state, so the next frame counts as a change even if the target is
    // hidden, and then takes this veil down.
    shownAs.reset();
}

void UiFTUE::DisableUi() {
    for (Spotlight* background : settings.bgCollection) background->SetVisible(false);
    settings.ftueHand.Hide();
    settings.popup.SetVisible(false);
    shownAs = State::Hidden;
}

// A step without a target is in sight but has no box, so its popup goes to the middle. A target
// that this scene has no finder for is impossible, and the popup gives the excuse.
Sighting UiFTUE::FindTarget() const {
    if (ftueLevelData->target == FTUETarget::None) return {State::InSight};
    const auto finder = settings.targets.find(ftueLevelData->target);
    return finder == settings.targets.end() ? Sighting::Impossible() : finder->second();
}

void UiFTUE::ShowStep(const Sighting& target) {
    const bool isPossible = target.state == State::InSight;
    const int background = isPossible ? ftueLevelData->bgIndex : FTUEData::kTapAnywhere;
    // A negative index means a step without a veil.
    if (background >= 0) {
        settings.bgCollection[background]->SetVisible(true);
        settings.bgCollection[background]->SetHole(target.box);
    }
    // The hand gets out of the way while the player drags, and begins its gesture again once no
    // finger is down.
    const bool isDragging = ftueLevelData->isSwipeHand && !Service<Input>().Fingers().empty();
    if (isPossible && ftueLevelData->showHand && !isDragging) {
        settings.ftueHand.Point(target, ftueLevelData->isSwipeHand, ftueLevelData->handPos);
    } else {
        settings.ftueHand.Hide();
    }
    settings.popup.SetVisible(true);
    settings.popupText.SetText(isPossible ? ftueLevelData->textBoxText : ftueLevelData->excuseText);
    const bool hintsTap = background == FTUEData::kTapAnywhere;
    settings.tapHint.SetVisible(hintsTap);
    // Sized before it is placed, because `PlacePopup` reads the height.
    settings.popup.SetSize({settings.popup.Place().size.x, hintsTap ? kBubbleHeightWithHint : kBubbleHeight});
    PlacePopup(target);
}

// Puts the popup above a drag's end or a target in the lower 70% of the screen, and below a higher
// one. On a screen 1000 high, with one pixel to the unit and a bubble of 124, a target from 400 to
// 500 puts the centre at 500 + 36 + 62 = 598, and one from 800 to 900 at 800 - 84 - 62 = 654.
void UiFTUE::PlacePopup(const Sighting& target) const {
    const float unit = ui::Canvas::PixelsPerUnit();
    const Vec2 screen = Service<Device>().screenSize;
    const float halfHeight = settings.popup.Size().y * unit / 2;
    Vec2 centre = screen / 2.0f;
    if (target.dragTo) {
        centre.y = target.dragTo->y + kGapAboveDrag * unit + halfHeight;
    } else if (target.box && target.box->centre.y < screen.y * 0.7f) {
        centre.y = target.box->Max().y + kGapAbove * unit + halfHeight;
    } else if (target.box) {
        centre.y = target.box->Min().y - kGapBelow * unit - halfHeight;
    }
    centre += ftueLevelData->popupPos * unit;
    // Only the height is kept within the screen; a step's own sideways offset is taken as it is.
    settings.popup.MoveToScreenPoint({centre.x, std::clamp(centre.y, halfHeight, screen.y - halfHeight)});
}

}  // namespace Orvane::Valdrost
