#pragma once

#include "platform/animation/FeedbackPlayer.h"
#include "platform/audio/AudioSource.h"

#include <map>

namespace Orvane::Helper::AudioManagement {

/// One tag's sound, and the sources that play it.
struct AudioSourceConfig {
    int InstanceCount = 1;
    AudioSource* Source = nullptr;
    /// Adds a source when all are busy, instead of restarting the oldest.
    bool CanExpand = false;
    /// The free sources.
    std::vector<AudioSource*> Instances;
    /// The playing ones, oldest first.
    std::vector<AudioSource*> ActiveInstances;
};

/// Plays sounds by tag, fades between the menu's and the match's music, and buzzes the device.
/// It lasts for the whole run. Game code plays its sounds through `AudioHandler`.
class AudioManager final : public Component {
public:
    struct Settings {
        std::map<std::string, AudioSourceConfig, std::less<>> AudioSourceMap;
        AudioSource& bgmAudioSource_menu;
        AudioSource& bgmAudioSource_game;
        FeedbackPlayer* hapticsHandler = nullptr;
    };

    explicit AudioManager(Settings inSettings) : settings(std::move(inSettings)) {}

    static AudioManager* Instance() { return instance.Get(); }

    /// A looping sound stops looping after `duration` seconds.
    void PlayWithTag(std::string_view tag, bool isLooping, float duration, bool playOneShot);
    void Vibrate();
    void ChangeBGMSource(bool changeToGameBGM);
    void PlayPauseBGM(bool paused);

    /// Silences the sounds, and makes `ChangeBGMSource` do nothing.
    bool MuteSounds = false;
    bool canVibrate = true;

private:
    struct Track {
        AudioSource& source;
        RoutineId fade{};
    };

    /// A source that is free again when its time is up. Not a routine: those allocate, and a battle plays sounds in
    /// most frames.
    struct Playing {
        AudioSourceConfig* config;
        AudioSource* source;
        float secondsLeft;
    };

    void OnWake() override;
    void OnStart() override { CreateInstances(); }
    void OnFrame(float deltaTime) override;

    void CreateInstances();
    AudioSource& CreateNewInstance(const AudioSourceConfig& config);
    AudioSource* ChooseInstance(const AudioSourceConfig& config);
    void StartFade(Track& track, Routine fade);
    static Routine StopLoopingAfterDuration(AudioSource& source, float delayTime);

    static inline Handle<AudioManager> instance;

    Settings settings;
    std::vector<Playing> playing;
    Track menuMusic{settings.bgmAudioSource_menu};
    Track gameMusic{settings.bgmAudioSource_game};
    AudioSource* currentBGM = &settings.bgmAudioSource_menu;
};

}  // namespace Orvane::Helper::AudioManagement
