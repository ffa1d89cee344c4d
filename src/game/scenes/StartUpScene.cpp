/*
 * Fills the start-up scene with its long-lived managers, one child object for each. Sound,
 * currencies, the timer and analytics come first, then the loading screen, whose parts go to the
 * start-up manager, and last the trackers that need the save. Moving a tracker above the start-up
 * manager would break that order.
 */
#include "game/scenes/StartUpScene.h"

#include "game/kit/AudioManager.h"
#include "game/kit/ScreenTimer.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/CustomAnalyticsManager.h"
#include "game/progression/FTUEController.h"
#include "game/progression/RuneTracker.h"
#include "game/progression/TalentManager.h"
#include "game/scenes/LoadingScreen.h"
#include "game/screens/loading/GameInitManager.h"
#include "platform/animation/FeedbackSteps.h"

namespace Orvane::Valdrost {
namespace {

using Helper::AudioManagement::AudioManager;

// Creates the sources first and hands the manager pointers to them. The sources belong to child
// objects of `audio`, so moving the settings leaves the pointers valid.
void BuildAudio(SceneObject& audio, const SoundTable& sounds) {
    const VoiceSettings music{.loop = true, .group = MixerGroup::Music};
    AudioManager::Settings settings{
        .bgmAudioSource_menu = audio.AddChild("Menu music").Add<AudioSource>(sounds.menuMusic, music),
        .bgmAudioSource_game = audio.AddChild("Battle music").Add<AudioSource>(sounds.gameMusic, music),
        .hapticsHandler = &audio.Add<FeedbackPlayer>(),
    };
    settings.hapticsHandler->Add<HapticStep>(0.6f, 0.04f);
    for (const SoundEntry& entry : sounds.entries) {
        // The map is keyed by tag, so of two entries with the same tag the later one's settings
        // win.
        settings.AudioSourceMap[entry.tag] = {
            .InstanceCount = entry.instanceCount,
            .Source = &audio.AddChild(entry.tag).Add<AudioSource>(entry.clip, VoiceSettings{.volume = entry.volume}),
            .CanExpand = entry.canExpand,
        };
    }
    audio.Add<AudioManager>(std::move(settings));
}

}  // namespace

void BuildStartUpScene(SceneObject& root, const Content& content) {
    BuildAudio(root.AddChild("Audio"), content.sounds);
    root.AddChild("Currencies").Add<CurrencyManager>(content.economy);
    root.AddChild("Screen timer").Add<ScreenTimer>();
    root.AddChild("Analytics").Add<CustomAnalyticsManager>();

    // Holds only references to objects in the scene, so it may go out of scope when this function
    // ends.
    const LoadingScreen loadingScreen = BuildLoadingScreen(root, content);
    root.AddChild("Start-up").Add<GameInitManager>(loadingScreen.manager, &loadingScreen.busyIndicator);

    // These start after the start-up manager, and so find the save read.
    root.AddChild("Runes").Add<RuneTracker>(content.runes);
    root.AddChild("Talents").Add<TalentManager>(content.talents);
    root.AddChild("Tutorial").Add<FTUEController>(content.tutorial);
}

}  // namespace Orvane::Valdrost
