#pragma once

#include "platform/core/Math.h"

#include <vector>

/// The points of a way, from its start to its end. A search that fails leaves it empty.
using Path = std::vector<Vec3>;
