#pragma once

#include "platform/audio/Synthesiser.h"

#include <span>

/// A sound. It is synthesised when its samples are first wanted, which a run without a mixer never does.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(SoundRecipe inRecipe) : recipe(std::move(inRecipe)) {}

    /// In seconds.
    float Length() const { return recipe.length; }

    std::span<const float> Samples() const {
        if (samples.empty()) samples = Synthesise(recipe);
        return samples;
    }

private:
    SoundRecipe recipe;
    mutable std::vector<float> samples;
};
