/*
 * Reads particle effects from `effects.json` into a map by name and hands out references to them.
 * Loading turns each member of the root into an effect whose emitters are read one by one, with
 * colours looked up through the palette. Emitter values are checked during loading, so the lookups
 * only have to deal with an unknown name.
 */
#include "platform/visual/EffectLibrary.h"

#include <fmt/core.h>

namespace {

/// Each burst of an emitter is drawn particle by particle, and an effect that outlives its moment is a mistake.
constexpr int kMostParticles = 1000;
constexpr float kLongestSeconds = 60;

/// A range that may be written as one number.
Vec2 ReadRange(const ContentNode& node, std::string_view member, Vec2 fallback) {
    // A single number n becomes the range from n to n, so every particle gets the same value;
    // anything else is read as a pair.
    const auto range = node.Find(member);
    if (!range) return fallback;
    return range->IsNumber() ? Vec2{range->As<float>()} : range->As<Vec2>();
}

Emitter ReadEmitter(const ContentNode& node, const Palette& palette) {
    // Supplies most of the fallbacks, so the defaults in `Emitter` apply to content files too.
    // `growth` is the exception: without one, particles here swell, hold and shrink to nothing
    // instead of keeping their size.
    const Emitter plain;
    Emitter emitter{
        .shape = node["shape"].As<ParticleShape>(),
        .count = GetBetween(node, "count", plain.count, 0, kMostParticles),
        .delay = GetBetween(node, "delay", plain.delay, 0.0f, kLongestSeconds),
        .life = ReadRange(node, "life", plain.life),
        .size = ReadRange(node, "size", plain.size),
        .speed = ReadRange(node, "speed", plain.speed),
        .spread = ReadRange(node, "spread", plain.spread),
        .direction = NormalizedOrZero(node.Get("direction", plain.direction)),
        .offset = node.Get("offset", plain.offset),
        .radius = node.Get("radius", plain.radius),
        .gravity = node.Get("gravity", plain.gravity),
        .drag = node.Get("drag", plain.drag),
        .shine = node.Get("shine", plain.shine),
        .growth = node.Get("growth", Curve{{0, 0.5f}, {0.2f, 1}, {0.55f, 0.85f}, {1, 0}}),
        .colors = node["colors"].List([&](const ContentNode& color) { return palette.Read(color); }),
    };
    // Checked after reading because a range may come from a number, a pair or the fallback. A life
    // of 2 to 1 fails here, as does one that starts at 0.
    node.Check(emitter.life.x > 0 && emitter.life.y >= emitter.life.x, "\"life\" must be above 0, the shorter first");
    node.Check(emitter.life.y <= kLongestSeconds, fmt::format("\"life\" must be at most {} seconds", kLongestSeconds));
    node.Check(!emitter.colors.empty(), "there must be a colour");
    return emitter;
}

std::string Missing(std::string_view name) { return fmt::format("there is no effect \"{}\"", name); }

}  // namespace

EffectLibrary::EffectLibrary(const ContentFolder& folder, const Palette& palette) {
    folder.Open("effects.json").Read([&](const ContentNode& root) {
        for (const ContentNode& entry : root.Members()) {
            effects[entry.Key()] = {
                entry.Key(), entry.Get("loops", false),
                entry["emitters"].List([&](const ContentNode& emitter) { return ReadEmitter(emitter, palette); })};
        }
    });
}

const Effect& EffectLibrary::Get(std::string_view name) const {
    const auto found = effects.find(name);
    if (found == effects.end()) throw ContentError{"effects.json: " + Missing(name)};
    return found->second;
}

const Effect& EffectLibrary::Read(const ContentNode& name) const {
    const auto text = name.As<std::string>();
    // Checked before `Get` so that the error is raised through the node that holds the name, not
    // as one about `effects.json`.
    if (!effects.contains(text)) name.Fail(Missing(text));
    return Get(text);
}
