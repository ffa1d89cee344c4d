/*
 * Hands its lighting and shadow area to the draw list, replacing what stood there.
 */
#include "platform/visual/Sun.h"

#include "platform/visual/DrawList.h"

void Sun::Draw(DrawList& list) const {
    list.lighting = lighting;
    list.shadowArea = shadowArea;
}
