#pragma once

#include "platform/core/EnumNames.h"
#include "playtest/Session.h"

namespace Playtest {

/// What the game keeps between launches. The rune inventory is one text among the preferences.
enum class Store { Save, Preferences, Runes };

constexpr auto EnumNames(Store) { return NameList("save", "preferences", "runes"); }

/// Nothing when it has never been written.
std::optional<std::string> ReadStored(const Session& session, Store store);
/// Before a launch. Nothing removes it.
void WriteStored(const Session& session, Store store, const std::optional<std::string>& bytes);

/// Hands the bytes to the game's own reader, and gives what the game would write back; nothing when it refuses them.
/// The save's reader needs a launched session.
std::optional<std::string> Reread(Store store, const std::string& bytes);

}  // namespace Playtest
