#include "platform/render/UiStrip.h"

#include <algorithm>
#include <utility>

ui::Box UiStrip::Update(const ui::Box& inArea, std::span<const UiBatch::Item> frame) {
    previous.swap(items);
    items.clear();
    std::ranges::copy_if(frame, std::back_inserter(items), [&](const auto& item) { return item.Reaches(inArea); });
    if (std::exchange(area, inArea) != area) return area;

    // What is left between the beginning and the end that the two frames share is all that can have changed.
    std::span before{previous}, now{items};
    const auto drop = [&](std::size_t first, std::size_t last) {
        before = before.subspan(first, before.size() - first - last);
        now = now.subspan(first, now.size() - first - last);
    };
    drop(std::size_t(std::ranges::mismatch(before, now).in1 - before.begin()), 0);
    drop(0,
         std::size_t(std::mismatch(before.rbegin(), before.rend(), now.rbegin(), now.rend()).first - before.rbegin()));

    Vec2 low = area.Max(), high = area.Min();
    for (const auto changed : {before, now}) {
        for (const UiBatch::Item& item : changed) {
            low = glm::min(low, item.bounds.Min());
            high = glm::max(high, item.bounds.Max());
        }
    }
    return ui::Box::Between(glm::floor(low), glm::ceil(high)).Overlap(area);
}
