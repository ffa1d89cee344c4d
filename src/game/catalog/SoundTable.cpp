/*
 * Builds the sound catalogue from three files in the content folder: one that describes the sound
 * effects and two that each hold a tune. ReadSoundTable opens them and hands the first to
 * ReadEntries.
 */
#include "game/catalog/SoundTable.h"

#include "game/kit/AudioHandler.h"
#include "platform/audio/ClipReader.h"

namespace Orvane::Valdrost {
namespace {

std::vector<SoundEntry> ReadEntries(const ContentNode& root) {
    std::vector<SoundEntry> entries;
    // The tag list drives the loop, not the file, so entries follow the order of kAllTags and a
    // member under some other name is passed over.
    for (const std::string_view tag : AudioHandler::kAllTags) {
        const ContentNode node = root[tag];
        entries.push_back({.tag = node.Key(),
                           .clip = ReadSound(node["layers"]),
                           .volume = ReadBetween(node["volume"], 0.0f, 1.0f),
                           // Each is a voice of its own in the mixer.
                           .instanceCount = GetBetween(node, "instances", 1, 1, 16),
                           .canExpand = node.Get("canExpand", false)});
    }
    return entries;
}

}  // namespace

SoundTable ReadSoundTable(const ContentFolder& folder) {
    return {.entries = folder.Open("audio/sounds.json").Read(ReadEntries),
            .menuMusic = folder.Open("audio/menu-tune.json").Read(ReadTune),
            .gameMusic = folder.Open("audio/battle-tune.json").Read(ReadTune)};
}

}  // namespace Orvane::Valdrost
