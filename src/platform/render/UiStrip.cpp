#include "platform/render/UiStrip.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// An item is floats alone, so it can be compared by its bytes, which is several times cheaper than float by float.
// Equal bytes draw equal pixels; the only pairs that compare otherwise are zeros of two signs, which are drawn again.
static_assert(std::is_trivially_copyable_v<UiBatch::Item> && sizeof(UiBatch::Item) % sizeof(float) == 0);
static_assert(sizeof(UiBatch::Item) == sizeof(UiBatch::Quad) + 2 * sizeof(ui::Box));
static_assert(sizeof(UiBatch::Vertex) == 16 * sizeof(float));

bool SameBytes(const UiBatch::Item& one, const UiBatch::Item& other) {
    return std::memcmp(&one, &other, sizeof(UiBatch::Item)) == 0;
}

}  // namespace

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
    drop(std::size_t(std::ranges::mismatch(before, now, SameBytes).in1 - before.begin()), 0);
    drop(0, std::size_t(std::mismatch(before.rbegin(), before.rend(), now.rbegin(), now.rend(), SameBytes).first -
                        before.rbegin()));

    Vec2 low = area.Max(), high = area.Min();
    for (const auto changed : {before, now}) {
        for (const UiBatch::Item& item : changed) {
            low = glm::min(low, item.bounds.Min());
            high = glm::max(high, item.bounds.Max());
        }
    }
    return ui::Box::Between(glm::floor(low), glm::ceil(high)).Overlap(area);
}
