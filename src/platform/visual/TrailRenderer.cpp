/*
 * Leaves marks behind a moving object and joins them, from where it is now back to where it was
 * `time` seconds ago.
 */
#include "platform/visual/TrailRenderer.h"

#include "platform/visual/DrawList.h"

TrailRenderer::TrailRenderer(Stroke inStroke, float inTime) : stroke(inStroke), time(inTime) {
    SetPhase(Phase::Particles, true);
}

void TrailRenderer::OnAdvance(float deltaTime) {
    for (Mark& mark : std::span{marks}.first(count)) mark.age += deltaTime;
    // Spaced so that the oldest mark is past the trail's end.
    if (count > 0 && marks[0].age < time / float(kMarks - 1)) return;
    std::shift_right(marks.begin(), marks.end(), 1);
    marks[0] = {Position(), 0};
    count = std::min(count + 1, kMarks);
}

void TrailRenderer::Draw(DrawList& list) const {
    if (time <= 0) return;
    list.scratch.assign(1, Position());
    float lastAge = 0;
    for (const Mark& mark : std::span{marks}.first(count)) {
        // A mark made this frame has age 0 and would make the division below one by zero.
        if (mark.age <= lastAge) continue;
        // With time 0.2, lastAge 0.15 and a mark aged 0.25, reach is 0.5: the last piece ends
        // halfway to the mark.
        const float reach = std::min(1.0f, (time - lastAge) / (mark.age - lastAge));
        list.scratch.push_back(glm::mix(list.scratch.back(), mark.position, reach));
        if (mark.age >= time) break;
        lastAge = mark.age;
    }
    list.AddStroke(list.scratch, stroke, material.tint, 0);
}
