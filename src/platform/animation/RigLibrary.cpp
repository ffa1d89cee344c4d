/*
 * Reads the JSON files of the rigs folder into named rigs and refuses content whose references do
 * not hold. The constructor hands each member of a file to ReadRig, which collects the state names
 * before ReadState fills in each state, so that names can be turned into indices. A default rig
 * with one state goes in before the files are read. Once they all are, each model's rig is looked
 * up, so a missing one stops the loading and not a later call of For.
 */
#include "platform/animation/RigLibrary.h"

#include <fmt/core.h>

namespace {

/// Each key is [at, value] or [at, x, y, z].
std::vector<Track::Key> ReadKeys(const ContentNode& track, std::string_view channel) {
    const auto node = track.Find(channel);
    if (!node) return {};
    auto keys = node->List([](const ContentNode& key) {
        const auto n = key.ListOf<float>();
        key.Check(n.size() == 2 || n.size() == 4, "a key is [at, value] or [at, x, y, z]");
        // A single value fills all three axes: [0.5, 2] becomes 2, 2, 2 at the middle of the
        // state.
        return Track::Key{n[0], n.size() == 2 ? Vec3{n[1]} : Vec3{n[1], n[2], n[3]}};
    });
    // Only a step back in time is refused, so two keys may share a moment.
    node->Check(std::ranges::is_sorted(keys, {}, &Track::Key::at), "the keys are out of order");
    return keys;
}

Track ReadTrack(const ContentNode& node) {
    return {node.Key(),
            node.Get("ease", Ease::InOutQuad),
            ReadKeys(node, "move"),
            ReadKeys(node, "turn"),
            ReadKeys(node, "scale"),
            ReadKeys(node, "alpha")};
}

// The rig must already hold all of its state names. The check is made on the node with the name,
// so the error points at the reference.
int ReadStateName(const ContentNode& name, const Rig& rig) {
    const int state = rig.FindState(name.As<std::string>());
    name.Check(state >= 0, "the rig has no such state");
    return state;
}

// The state is an element of the rig's own vector, which must not grow during the call or the
// reference would dangle.
void ReadState(AnimationState& state, const ContentNode& node, const Rig& rig) {
    state.seconds = GetBetween(node, "seconds", 1.0f, 0.01f, 60.0f);
    node.Check(state.seconds > 0, "\"seconds\" must be above 0");
    state.loops = node.Get("loops", false);
    if (const auto next = node.Find("next")) state.next = ReadStateName(*next, rig);
    if (const auto blend = node.Find("blend")) {
        state.blendWith = ReadStateName((*blend)["with"], rig);
        state.blendParameter = (*blend)["by"].As<std::string>();
    }
    if (const auto tracks = node.Find("tracks")) {
        for (const ContentNode& track : tracks->Members()) state.tracks.push_back(ReadTrack(track));
    }
    if (const auto events = node.Find("events")) {
        for (const ContentNode& event : events->Members()) {
            state.events.push_back({event.Key(), event.As<float>()});
            event.Check(state.events.back().at >= 0 && state.events.back().at < 1, "must be from 0 to below 1");
        }
    }
}

Rig ReadRig(const ContentNode& node) {
    const std::vector<ContentNode> entries = node.Members();
    node.Check(!entries.empty(), "a rig needs a state");
    // The names first, since a state may name a later one.
    Rig rig;
    for (const ContentNode& entry : entries) rig.states.push_back({.name = entry.Key()});
    for (std::size_t i = 0; i < entries.size(); ++i) ReadState(rig.states[i], entries[i], rig);
    return rig;
}

}  // namespace

RigLibrary::RigLibrary(const ContentFolder& folder, const ModelLibrary& models) {
    // The rig of the models that name none.
    rigs[""].states.resize(1);
    for (const std::string& path : folder.List("rigs", ".json")) {
        folder.Open(path).Read([&](const ContentNode& root) {
            for (const ContentNode& entry : root.Members()) {
                // A taken name leaves the first rig in place and makes emplace return false, which
                // fails the check.
                entry.Check(rigs.emplace(entry.Key(), ReadRig(entry)).second, "another file has a rig of this name");
            }
        });
    }
    for (const Model* model : models.All()) {
        if (rigs.contains(model->rig)) continue;
        throw ContentError{fmt::format("models: {}.rig: there is no rig \"{}\"", model->name, model->rig)};
    }
}

const Rig& RigLibrary::Get(std::string_view name) const {
    const auto found = rigs.find(name);
    if (found == rigs.end()) throw ContentError{fmt::format("rigs: there is no rig \"{}\"", name)};
    return found->second;
}

const Rig& RigLibrary::For(const Model& model) const { return Get(model.rig); }
