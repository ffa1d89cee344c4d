/*
 * Keeps a playhead by the world's time and passes changes on to the mixer if there is one. The
 * playhead is the marked position plus the time since the mark, times the pitch, so Mark has to
 * run before looping or pausing changes.
 */
#include "platform/audio/AudioSource.h"

#include "platform/scene/World.h"

#include <cmath>

void AudioSource::OnWake() {
    if (settings.group == MixerGroup::Music && Services::Find<Mixer>()) clip.SynthesiseAhead();
}

void AudioSource::SetVolume(float volume) {
    settings.volume = Clamp01(volume);
    TellMixer();
}

void AudioSource::SetLoop(bool loop) {
    Mark();
    settings.loop = loop;
    TellMixer();
}

void AudioSource::SetMute(bool mute) {
    settings.mute = mute;
    TellMixer();
}

void AudioSource::Play() {
    if (!IsRunning()) return;
    if (settings.paused) {
        // Still paused here, so the position stays and only the time moves to now: a clip paused
        // at 3 seconds goes on from 3.
        Mark();
        settings.paused = false;
        return TellMixer();
    }
    Stop();
    sounding = true;
    markedPlayhead = 0;
    markedTime = Service<World>().Time();
    if (auto* mixer = Services::Find<Mixer>()) voice = mixer->Play(clip, settings);
}

void AudioSource::PlayOneShot() {
    auto* mixer = Services::Find<Mixer>();
    if (!mixer || !IsRunning()) return;
    VoiceSettings once = settings;
    // The voice's id is not kept, so nothing could end a copy that loops or is paused.
    once.loop = once.paused = false;
    mixer->Play(clip, once);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    Mark();
    settings.paused = true;
    TellMixer();
}

void AudioSource::Stop() {
    sounding = settings.paused = false;
    if (auto* mixer = Services::Find<Mixer>()) mixer->Stop(voice);
}

bool AudioSource::IsPlaying() const { return sounding && !settings.paused && Playhead() < clip.Length(); }

double AudioSource::Playhead() const {
    const double played = settings.paused ? 0 : (Service<World>().Time() - markedTime) * settings.pitch;
    return settings.loop ? std::fmod(markedPlayhead + played, clip.Length()) : markedPlayhead + played;
}

void AudioSource::Mark() {
    markedPlayhead = Playhead();
    markedTime = Service<World>().Time();
    // Without this, switching looping on would revive a clip that had already run out.
    if (markedPlayhead >= clip.Length()) sounding = false;
}

void AudioSource::TellMixer() const {
    if (auto* mixer = Services::Find<Mixer>()) mixer->Change(voice, settings);
}
