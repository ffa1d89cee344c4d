#pragma once

#include "platform/audio/Synthesiser.h"

#include <future>
#include <span>

/// A sound. It is synthesised when its samples are first wanted, which a run without a mixer never does.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(SoundRecipe inRecipe) : recipe(std::move(inRecipe)) {}

    /// In seconds.
    float Length() const { return recipe.length; }

    /// Starts on the samples in another thread: a tune takes many frames' time.
    void SynthesiseAhead() const { Begin(std::launch::async); }
    std::span<const float> Samples() const {
        Begin(std::launch::deferred);
        return samples.get();
    }

private:
    void Begin(std::launch how) const;

    SoundRecipe recipe;
    mutable std::shared_future<std::vector<float>> samples;
};
