/*
 * Samples keyed tracks at a progress value and finds tracks and states by name, giving -1 when
 * there is none. A target without a track gets the default pose.
 */
#include "platform/animation/Rig.h"

namespace {

Vec3 SampleKeys(const std::vector<Track::Key>& keys, Ease ease, float progress, Vec3 rest) {
    if (keys.empty()) return rest;
    // Keys must be in ascending order. The search passes all keys at or before `progress`, so the
    // divisor below is never zero. Between keys at 0.2 and 0.6, progress 0.3 eases 0.25.
    const auto next = std::ranges::upper_bound(keys, progress, {}, &Track::Key::at);
    if (next == keys.begin()) return next->value;
    const auto last = std::prev(next);
    if (next == keys.end()) return last->value;
    return glm::mix(last->value, next->value, Eased(ease, (progress - last->at) / (next->at - last->at)));
}

}  // namespace

Pose Track::Sample(float progress) const {
    return {SampleKeys(move, ease, progress, Vec3{0}), SampleKeys(turn, ease, progress, Vec3{0}),
            SampleKeys(scale, ease, progress, Vec3{1}), SampleKeys(alpha, ease, progress, Vec3{1}).x};
}

Pose AnimationState::Sample(std::string_view target, float progress) const {
    const int track = FindTrack(target);
    return track < 0 ? Pose{} : tracks[std::size_t(track)].Sample(progress);
}

int AnimationState::FindTrack(std::string_view target) const {
    const auto found = std::ranges::find(tracks, target, &Track::target);
    return found == tracks.end() ? -1 : int(found - tracks.begin());
}

int Rig::FindState(std::string_view name) const {
    // When names repeat, the first one wins.
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? -1 : int(found - states.begin());
}
