/*
 * Gives each tracked object a slot and its current generation, so a stale `Lifetime` is found out
 * by comparing numbers, without touching the object.
 */
#include "platform/core/Handle.h"

#include <vector>

namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

constexpr std::uint32_t kOnlySlotZero = 1;

}  // namespace

constinit const std::uint32_t* Lifetime::generations = &kOnlySlotZero;

Tracked::Tracked() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing may have moved the array that `IsAlive` reads.
        Lifetime::generations = slots.generations.data();
    }
    life = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
    // After an early `Expire`, the destructor must not free the slot again.
    if (!life.IsAlive()) return;
    ++Slots().generations[life.slot];
    Slots().free.push_back(life.slot);
}
