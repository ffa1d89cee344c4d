#pragma once

#include "platform/render/Bitmap.h"

#include <string>

/// Draws an SVG file as large as fits `limit`, premultiplied. A failure is logged and gives an empty bitmap.
Bitmap RasteriseIcon(const std::string& path, Vec2i limit);
