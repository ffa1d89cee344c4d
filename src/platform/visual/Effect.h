#pragma once

#include "platform/core/Color.h"
#include "platform/core/Curve.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Transform.h"

#include <limits>
#include <string>
#include <vector>

class DrawList;

enum class ParticleShape { Puff, Glow, Spark, Star, Plus, Chip, Ring };

constexpr auto EnumNames(ParticleShape) { return NameList("puff", "glow", "spark", "star", "plus", "chip", "ring"); }

/// One kind of particle in an effect. Each `Vec2` is a range that every particle draws from.
struct Emitter {
    ParticleShape shape = ParticleShape::Puff;
    /// Of a burst, or alive at once in a looping effect.
    int count = 1;
    float delay = 0;
    Vec2 life{0.5f};
    Vec2 size{1};
    Vec2 speed{0};
    /// Degrees from `direction`.
    Vec2 spread{0, 180};
    Vec3 direction = kUp;
    Vec3 offset{0};
    /// Particles start within this distance of the offset, on the level.
    float radius = 0;
    float gravity = 0;
    /// How quickly the starting speed is lost, per second.
    float drag = 0;
    /// From 0, which covers what is behind, to 1, which only adds light.
    float shine = 0;
    /// Over the particle's life, from 0 to 1.
    Curve growth{{0, 1}};
    /// Spread evenly over its life.
    std::vector<Color> colors{kWhite};
};

/// An authored particle effect.
struct Effect {
    std::string name;
    bool loops = false;
    std::vector<Emitter> emitters;

    /// From the last birth of a particle until all are gone.
    float Duration() const;
};

/// One playing of an effect. Particles are not simulated: where each one is follows from the seed and the time.
struct EffectRun {
    const Effect* effect = nullptr;
    /// The scale's x scales sizes and distances alike.
    Transform placement;
    std::uint32_t seed = 0;
    double startTime = 0;
    /// When a looping effect stops giving birth.
    double stopTime = std::numeric_limits<double>::infinity();

    bool IsOver(double time) const;
    void Draw(DrawList& list) const;
};
