#include "game/catalog/SoundTable.h"

#include "game/kit/AudioHandler.h"
#include "platform/audio/ClipReader.h"

namespace Orvane::Valdrost {
namespace {

std::vector<SoundEntry> ReadEntries(const ContentNode& root) {
    std::vector<SoundEntry> entries;
    for (const std::string_view tag : AudioHandler::kAllTags) {
        const ContentNode node = root[tag];
        entries.push_back({.tag = node.Key(),
                           .clip = ReadSound(node["layers"]),
                           .volume = node["volume"].As<float>(),
                           .instanceCount = node.Get("instances", 1),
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
