#pragma once

#include "platform/render/Bitmap.h"

#include <string_view>

/// Draws an icon from the text of its SVG file as large as fits `limit`, premultiplied. A failure is logged under
/// the icon's name and gives an empty bitmap.
Bitmap RasteriseIcon(std::string_view svg, Vec2i limit, std::string_view name);
