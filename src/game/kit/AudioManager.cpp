/*
 * Lends out audio sources by tag and crossfades two music tracks. OnStart fills each tag's free
 * list; PlayWithTag takes a source from it, moves it to the active list and notes the clip's
 * length in playing. OnFrame counts that down and moves the source back. Music runs apart from
 * this, on two fixed sources with one fade routine each.
 */
#include "game/kit/AudioManager.h"

#include "game/kit/AudioFadeScript.h"
#include "platform/core/Log.h"

namespace Orvane::Helper::AudioManagement {
namespace {

constexpr float kFadeOutTime = 1;
// FadeIn takes five times this to reach full volume: 2.5 seconds, so the new track is still rising
// when the old one is gone.
constexpr float kFadeInTime = 0.5f;

void MoveInstance(AudioSource& source, std::vector<AudioSource*>& from, std::vector<AudioSource*>& to) {
    std::erase(from, &source);
    // A busy source that is restarted is already in the list and must not be entered twice.
    if (std::ranges::find(to, &source) == to.end()) to.push_back(&source);
}

}  // namespace

void AudioManager::OnWake() {
    // A second manager, such as one from a newly loaded scene, removes itself and leaves the first
    // in charge.
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
}

void AudioManager::PlayWithTag(std::string_view tag, bool isLooping, float duration, bool playOneShot) {
    if (MuteSounds) return;
    const auto found = settings.AudioSourceMap.find(tag);
    if (found == settings.AudioSourceMap.end()) return Log::Error("Cant find config with tag {}", tag);
    AudioSourceConfig& config = found->second;
    AudioSource* source = ChooseInstance(config);
    if (!source) return;

    if (playOneShot) {
        source->PlayOneShot();
    } else {
        source->Play();
        if (isLooping) {
            source->SetLoop(true);
            StartRoutine(StopLoopingAfterDuration(*source, duration));
        }
    }
    MoveInstance(*source, config.Instances, config.ActiveInstances);
    // The pointer to config stays valid because a std::map does not move its elements.
    playing.push_back({&config, source, source->Clip().Length()});
}

void AudioManager::Vibrate() {
    if (canVibrate) PlayIfSet(settings.hapticsHandler);
}

void AudioManager::ChangeBGMSource(bool changeToGameBGM) {
    if (MuteSounds) return;
    Track& coming = changeToGameBGM ? gameMusic : menuMusic;
    Track& going = changeToGameBGM ? menuMusic : gameMusic;
    currentBGM = &coming.source;
    StartFade(going, AudioFadeScript::FadeOut(going.source, kFadeOutTime));
    StartFade(coming, AudioFadeScript::FadeIn(coming.source, kFadeInTime));
}

void AudioManager::PlayPauseBGM(bool paused) {
    if (paused) {
        currentBGM->Pause();
    } else if (!currentBGM->IsPlaying()) {
        currentBGM->Play();
    }
}

void AudioManager::CreateInstances() {
    for (auto& [tag, config] : settings.AudioSourceMap) {
        config.Instances.clear();
        for (int i = 0; i < config.InstanceCount; ++i) {
            // A single instance is the configured source itself; for two or more, that source only
            // serves as the pattern for copies.
            config.Instances.push_back(config.InstanceCount == 1 ? config.Source : &CreateNewInstance(config));
        }
    }
}

AudioSource& AudioManager::CreateNewInstance(const AudioSourceConfig& config) {
    return Object().Add<AudioSource>(config.Source->Clip(), config.Source->Settings());
}

AudioSource* AudioManager::ChooseInstance(const AudioSourceConfig& config) {
    if (!config.Instances.empty()) return config.Instances.front();
    if (config.CanExpand) return &CreateNewInstance(config);
    // Null only if the tag has no source at all, as with an InstanceCount of 0 and no expansion.
    return config.ActiveInstances.empty() ? nullptr : config.ActiveInstances.front();
}

void AudioManager::StartFade(Track& track, Routine fade) {
    // Two fades would fight over the volume, and the earlier could stop a track that should play.
    StopRoutine(track.fade);
    track.fade = StartRoutine(std::move(fade));
}

Routine AudioManager::StopLoopingAfterDuration(AudioSource& source, float delayTime) {
    co_await Seconds{delayTime};
    source.SetLoop(false);
}

void AudioManager::OnFrame(float deltaTime) {
    for (Playing& sound : playing) {
        sound.secondsLeft -= deltaTime;
        if (sound.secondsLeft <= 0) MoveInstance(*sound.source, sound.config->ActiveInstances, sound.config->Instances);
    }
    // A second pass, since erasing within the loop above would upset its iteration.
    std::erase_if(playing, [](const Playing& sound) { return sound.secondsLeft <= 0; });
}

}  // namespace Orvane::Helper::AudioManagement
