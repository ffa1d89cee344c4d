#pragma once

#include <string>

/// Where the files that ship with the game are: beside the executable, or in `../share/valdrost` once installed.
namespace DataFiles {

std::string ContentDirectory();
std::string FontFile();

/// The folder that the system gives the game for its saves, without a separator at the end. Empty, after a line in
/// the log, when the system has none: the game then stores nothing rather than write somewhere unknown.
std::string SaveDirectory(const char* organisation, const char* application);

}  // namespace DataFiles
