/*
 * Draws a jagged stroke from the object to its target, with a glow at the struck end. The zigzag
 * is worked out anew on each draw from the seed and the time, so no points are kept between
 * frames.
 */
#include "platform/visual/LightningBolt.h"

#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/visual/DrawList.h"
#include "platform/visual/Stage.h"

namespace {

constexpr float kKinkSpacing = 1.5f;
constexpr double kFlickersPerSecond = 24;

}  // namespace

void LightningBolt::Initialize() { seed = Service<Stage>().NextSeed(); }

void LightningBolt::Draw(DrawList& list) const {
    if (!target) return;
    const Vec3 from = Position(), to = target->Position() + targetOffset;
    if (from == to) return;
    const Vec3 across = NormalizedOrZero(glm::cross(to - from, list.Forward()));
    // A bolt 10 long gets 6 kinks; short ones still get 2, and from 36 on the number stays at 24.
    const int kinks = std::clamp(int(glm::distance(from, to) / kKinkSpacing), 2, 24);

    // The seed fills the upper half and the flicker step the lower, so the shape holds for a 24th
    // of a second and then jumps.
    Random random{std::uint64_t{seed} << 32 | std::uint64_t(list.time * kFlickersPerSecond)};
    list.scratch.assign(1, from);
    for (int kink = 0; kink < kinks; ++kink) {
        // Each kink stays within the middle of its own share of the length, so the points never
        // run backwards.
        const float along = (float(kink) + random.Range(0.2f, 0.8f)) / float(kinks);
        const float aside = random.Range(0.1f, 0.9f) * (kink % 2 == 0 ? 1.0f : -1.0f);
        list.scratch.push_back(glm::mix(from, to, along) + across * aside);
    }
    list.scratch.push_back(to);
    list.AddStroke(list.scratch, stroke, material.tint);
    list.Layer(OverlayLayer::Air)
        .Quad(to - list.Forward() * 2.0f, list.Right() * 2.0f, list.Up() * 2.0f,
              {stroke.color * material.tint, 0.7f, true});
}
