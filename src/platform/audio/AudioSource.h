#pragma once

#include "platform/audio/Mixer.h"
#include "platform/scene/Component.h"

/// Plays one clip. Whether it is playing follows the frame clock and not the device, so the game behaves the
/// same with and without sound. Disabling it stops it.
class AudioSource final : public Component {
public:
    /// The clip must outlive the run.
    explicit AudioSource(const AudioClip& inClip, const VoiceSettings& inSettings = {})
        : clip(inClip), settings(inSettings) {}

    const AudioClip& Clip() const { return clip; }
    const VoiceSettings& Settings() const { return settings; }
    float Volume() const { return settings.volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    void SetLoop(bool loop);
    void SetMute(bool mute);

    /// Goes on where it was paused; otherwise starts from the beginning.
    void Play();
    /// Plays the clip once more, over whatever is playing.
    void PlayOneShot();
    void Pause();
    void Stop();
    bool IsPlaying() const;

private:
    void OnWake() override;
    void OnDisable() override { Stop(); }

    /// Seconds into the clip.
    double Playhead() const;
    /// Before anything changes how the playhead moves.
    void Mark();
    void TellMixer() const;

    const AudioClip& clip;
    VoiceSettings settings;
    VoiceId voice{};
    bool sounding = false;
    /// The playhead, and the time, at the last mark.
    double markedPlayhead = 0;
    double markedTime = 0;
};
