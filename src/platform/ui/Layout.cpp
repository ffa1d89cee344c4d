/*
 * Places the active children in lines and keeps their boxes until something changes. Rebuild
 * collects the children, has SetLine place each line below the last, then stretches and aligns the
 * whole. ContentSize and BoxOf both call it first, and it returns at once if builtFor already
 * holds the same size.
 */
#include "platform/ui/Layout.h"

namespace ui {

void Layout::SetColumns(int columns) {
    // A line of 0 children would never shorten the rest in Rebuild, and its loop would not end.
    settings.columns = std::max(columns, 1);
    builtFor.reset();
}

Vec2 Layout::ContentSize() const {
    Rebuild(Size());
    return contentSize;
}

Box Layout::BoxOf(const Rect& child, Vec2 size) const {
    Rebuild(size);
    // An inactive child has no slot and keeps its own placement.
    const auto slot = std::ranges::find(slots, &child, &Slot::child);
    return slot == slots.end() ? child.Place().In(size) : slot->box;
}

void Layout::Rebuild(Vec2 size) const {
    if (std::exchange(builtFor, size) == size) return;
    slots.clear();
    for (const auto& member : Object().Children()) {
        const Rect* child = member->IsActiveSelf() ? member->Find<Rect>() : nullptr;
        if (child) slots.push_back({child, {.size = child->Place().size}});
    }

    contentSize = Vec2{0};
    for (std::span<Slot> rest = slots; !rest.empty();) {
        if (rest.size() < slots.size()) contentSize.y += settings.spacing.y;
        const std::span<Slot> line = rest.first(std::min<std::size_t>(settings.columns, rest.size()));
        const Vec2 used = SetLine(line, size.x, -contentSize.y);
        contentSize = {std::max(contentSize.x, used.x), contentSize.y + used.y};
        rest = rest.subspan(line.size());
    }
    const float stretch = settings.fillsHeight && contentSize.y > 0 ? size.y / contentSize.y : 1;
    // In a height of 200, centred lines of 100 start at 100 - 0.5 * 100 = 50.
    const float top = size.y / 2 - (1 - settings.align.y) * (size.y - contentSize.y * stretch);
    for (auto& [child, box] : slots) {
        box.centre.y = top + box.centre.y * stretch;
        box.size.y *= stretch;
    }
}

Vec2 Layout::SetLine(std::span<Slot> line, float width, float top) const {
    Vec2 used{settings.spacing.x * float(line.size() - 1), 0};
    for (const Slot& slot : line) used = {used.x + slot.box.size.x, std::max(used.y, slot.box.size.y)};

    // Negative when the children are too wide, so that filling then narrows them.
    const float spare = width - used.x;
    float left = -width / 2 + (settings.fillsWidth ? 0 : spare * settings.align.x);
    for (auto& [child, box] : line) {
        if (settings.fillsWidth) box.size.x += spare / float(line.size());
        box.centre = {left + box.size.x / 2, top - box.size.y / 2 - (1 - settings.align.y) * (used.y - box.size.y)};
        left += box.size.x + settings.spacing.x;
    }
    return used;
}

}  // namespace ui
