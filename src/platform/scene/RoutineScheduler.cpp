/*
 * Runs started coroutines from one wait to the next. Each resumption leaves the next wait in the
 * task's `wait`, from which `Resume` works out when it is due. Ended tasks are only marked, and
 * `Sweep` frees them later, so a routine can stop itself while it runs.
 */
#include "platform/scene/RoutineScheduler.h"

#include "platform/scene/Component.h"

#include <algorithm>

void RoutineScheduler::BeginFrame(double inTime) {
    time = inTime;
    ++frame;
    frameIsEnding = false;
}

void RoutineScheduler::ResumeTimed() { ResumeDue(false); }

void RoutineScheduler::ResumeAtEndOfFrame() {
    frameIsEnding = true;
    ResumeDue(true);
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    const RoutineId id{++started};
    Task& task = *tasks.emplace_back(std::make_unique<Task>(Task{id, &owner, std::move(routine)}));
    // Must be set before the first resume, since every wait is written through this pointer.
    task.routine.frame.promise().wait = &task.wait;
    task.wait.resumeAt = task.routine.frame;
    owner.routines.push_back(id);
    Resume(task);
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    const auto found = std::ranges::lower_bound(tasks, id, {}, [](const auto& task) { return task->id; });
    if (found != tasks.end() && (*found)->id == id) End(**found);
}

void RoutineScheduler::Sweep() {
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    // The count is fixed beforehand: routines started meanwhile have already run to their first
    // wait.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (!task.ended && task.wait.untilEndOfFrame == endOfFrame && frame >= task.dueFrame && time >= task.dueTime) {
            Resume(task);
        }
    }
    Sweep();
}

void RoutineScheduler::Resume(Task& task) {
    task.wait.resumeAt.resume();
    if (task.routine.frame.done()) return End(task);
    task.dueTime = time + task.wait.seconds;
    // In frame 5, a wait for the end is due in frame 5, or in 6 once the end has begun;
    // `Seconds{0}` is due in 6.
    task.dueFrame = task.wait.untilEndOfFrame && !frameIsEnding ? frame : frame + 1;
}

void RoutineScheduler::End(Task& task) {
    if (std::exchange(task.ended, true)) return;
    std::erase(task.owner->routines, task.id);
}
