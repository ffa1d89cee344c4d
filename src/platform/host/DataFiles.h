#pragma once

#include <string>

/// Where the files that ship with the game are: beside the executable, or in `../share/valdrost` once installed.
namespace DataFiles {

std::string ContentDirectory();
std::string FontFile();

}  // namespace DataFiles
