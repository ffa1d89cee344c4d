/*
 * Draws particle effects without storing any particles. For each frame `EffectRun::Draw` works out
 * when every particle was born, seeds a generator that repeats the same numbers for it, and has
 * `ParticleAt` compute its state directly from its age. `DrawParticle` then turns that state into
 * shapes on the overlays. Skipped or uneven frames therefore do not change the motion.
 */
#include "platform/visual/Effect.h"

#include "platform/core/Random.h"
#include "platform/visual/DrawList.h"

namespace {

constexpr Vec2 kDiamond[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr Vec2 kStar[] = {{1, 0},  {0.24f, 0.24f},   {0, 1},  {-0.24f, 0.24f},
                          {-1, 0}, {-0.24f, -0.24f}, {0, -1}, {0.24f, -0.24f}};
/// Particles are drawn this much nearer the camera, so that the body that they come from does not hide them.
constexpr float kNudge = 1.5f;

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float radius;
    // An angle in radians, not a rate.
    float spin;
    Paint paint;
};

float Pick(Random& random, Vec2 range) { return random.Range(range.x, range.y); }

Color ColorAt(std::span<const Color> colors, float progress) {
    // Three colours at progress 0.75 give 1.5, halfway between the second and the third. The list
    // must hold at least one colour.
    const float at = progress * float(colors.size() - 1);
    const auto index = std::size_t(at);
    return Mix(colors[index], colors[std::min(index + 1, colors.size() - 1)], at - float(index));
}

/// Turns the emitter's cone of directions, which is built about the z axis, to its direction.
Quat ConeRotation(const Emitter& emitter) {
    // The up vector must not run parallel to the direction, so a nearly vertical emitter uses the
    // forward axis instead.
    return LookRotation(emitter.direction, std::abs(emitter.direction.y) > 0.9f ? kForward : kUp);
}

/// `around` is where on the cone of directions the particle starts, in turns.
std::optional<Particle> ParticleAt(const Emitter& emitter, Quat toDirection, const Transform& placement, Random random,
                                   float around, float age) {
    // The generator is a copy in the same state each frame, so the order of the draws from here
    // down decides which number means what. Adding or moving one changes the look of existing
    // effects.
    const float progress = age / Pick(random, emitter.life);
    if (progress < 0 || progress >= 1) return std::nullopt;

    const float tilt = glm::radians(Pick(random, emitter.spread)), angle = 2 * kPi * (around + random.Range(0, 0.1f));
    const Vec3 aim{std::sin(tilt) * std::cos(angle), std::sin(tilt) * std::sin(angle), std::cos(tilt)};
    const Vec3 velocity = toDirection * aim * Pick(random, emitter.speed);
    const Vec2 scatter = random.InsideUnitCircle() * emitter.radius;

    // `kept` is the share of the speed left after drag, and `flown` the time that would cover the
    // same distance at full speed. With a drag of 2 and an age of 1, they are about 0.14 and 0.43.
    // Without drag the division would be by zero, so `flown` is the age.
    const float kept = std::exp(-emitter.drag * age), flown = emitter.drag > 0 ? (1 - kept) / emitter.drag : age;
    const float scale = placement.scale.x;
    // The speed gained by falling, straight down in the world however the effect is turned, and
    // untouched by drag. Multiplied by half the age below it gives the distance: gravity 10 at age
    // 0.5 and scale 1 makes 5 and 1.25.
    const Vec3 fall = -kUp * (emitter.gravity * age * scale);
    const Vec3 local = emitter.offset + Vec3{scatter.x, 0, scatter.y} + velocity * flown;
    return Particle{placement.position + placement.rotation * local * scale + fall * (age / 2),
                    placement.rotation * velocity * (kept * scale) + fall,
                    Pick(random, emitter.size) * emitter.growth.Evaluate(progress) * scale / 2,
                    random.Range(-6, 6) * (1 + age),
                    {ColorAt(emitter.colors, progress), emitter.shine}};
}

void DrawParticle(DrawList& list, ParticleShape shape, Particle particle) {
    auto& [position, velocity, radius, spin, paint] = particle;
    Overlay& air = list.Layer(OverlayLayer::Air);
    // A particle of radius 0.5 is drawn 2 units nearer the camera.
    const Vec3 at = position - list.Forward() * (kNudge + radius), x = list.Right() * radius, y = list.Up() * radius;
    switch (shape) {
        case ParticleShape::Puff: {
            // A darker disc behind a lighter one reads as a lit ball.
            const Color shade = paint.color * Color{0.86f, 0.84f, 0.9f};
            air.Disc(at, x, y, 10, {shade, paint.shine});
            // The light disc shifts up and to the left by about 0.2 of the radius; with its own
            // 0.76 it stays just inside the dark one.
            return air.Disc(at + (y - x) * 0.14f, x * 0.76f, y * 0.76f, 8, paint);
        }
        case ParticleShape::Glow: return air.Quad(at, x, y, {paint.color, paint.shine, true});
        case ParticleShape::Spark: {
            // Square to the flight as the camera sees it, so the diamond's long axis follows the
            // motion. A spark that flies straight along the view gets a zero vector and has no
            // area.
            const Vec3 across = NormalizedOrZero(glm::cross(velocity, list.Forward())) * radius;
            return air.Fan(at, glm::cross(list.Forward(), across), across * 0.24f, kDiamond, paint);
        }
        case ParticleShape::Star: return air.Fan(at, x, y, kStar, paint);
        case ParticleShape::Plus: air.Quad(at, x, y * 0.33f, paint); return air.Quad(at, x * 0.33f, y, paint);
        case ParticleShape::Chip: {
            const float c = std::cos(spin), s = std::sin(spin);
            return air.Quad(at, x * c + y * s, (y * c - x * s) * 0.7f, paint);
        }
        case ParticleShape::Ring:
            // Lies flat on the world's axes instead of facing the camera, and skips the nudge for
            // a small lift off the ground.
            return list.Layer(OverlayLayer::Ground)
                .Band(position + kUp * 0.15f, kRight * radius, kForward * radius, 32, 0.72f, {paint.color.WithAlpha(0)},
                      paint);
    }
}

}  // namespace

float Effect::Duration() const {
    float longest = 0;
    for (const Emitter& emitter : emitters) longest = std::max(longest, emitter.delay + emitter.life.y);
    return longest;
}

bool EffectRun::IsOver(double time) const {
    // A looping effect runs on for one full duration after `stopTime`, so that the particles
    // already born can finish.
    return !effect || time >= (effect->loops ? stopTime : startTime) + effect->Duration();
}

void EffectRun::Draw(DrawList& list) const {
    if (IsOver(list.time)) return;
    std::uint64_t serial = 0;
    for (const Emitter& emitter : effect->emitters) {
        const Quat toDirection = ConeRotation(emitter);
        for (int i = 0; i < emitter.count; ++i) {
            const float share = float(i) / float(emitter.count);
            double birth = startTime + emitter.delay;
            double round = 0;
            if (effect->loops) {
                // The particles take turns, and each is born again when the longest life has passed.
                birth += share * emitter.life.y;
                // With 4 particles and a longest life of 2, births are 0.5 apart. At 5.2 after the
                // start, the second is (5.2 - 0.5) / 2 = 2.35, so in round 2, born at 4.5 and aged
                // 0.7. Capping the time at `stopTime` prevents later rounds, while the age below
                // goes on growing.
                round = std::floor((std::min(list.time, stopTime) - birth) / emitter.life.y);
                birth += round * emitter.life.y;
            }
            // Counted before the skip, so a particle keeps its number whether or not the others
            // are born yet.
            ++serial;
            if (round < 0) continue;
            // Run, round and particle fix the seed: it stays the same from frame to frame, and a
            // reborn particle takes a new path.
            Random random{Random{std::uint64_t{seed} << 36 ^ std::uint64_t(round) << 12 ^ serial}.NextBits()};
            // A burst spreads its particles evenly around the cone. In a loop `share` already sets
            // the birth time, so the place is random; otherwise the births would sweep round in
            // order.
            const float around = effect->loops ? random.Value() : share;
            const auto particle = ParticleAt(emitter, toDirection, placement, random, around, float(list.time - birth));
            if (particle) DrawParticle(list, emitter.shape, *particle);
        }
    }
}
