/*
 * Draws the points as one stroke, tinted by the material.
 */
#include "platform/visual/LineRenderer.h"

#include "platform/visual/DrawList.h"

void LineRenderer::Draw(DrawList& list) const { list.AddStroke(points, stroke, material.tint); }
