#pragma once

#include "platform/visual/Solid.h"

/// One shape of a model where it stands in that model.
struct PlacedSolid {
    Solid solid;
    std::uint32_t part = 0;
    Vec4 color{1};
};

/// Removes the triangles that lie inside, or flat against, another solid of the same part. No pose can show
/// them, and a model that is piled up from shapes has many.
void RemoveBuriedFaces(std::span<PlacedSolid> solids);
