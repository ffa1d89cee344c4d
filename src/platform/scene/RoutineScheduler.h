#pragma once

#include "platform/scene/Routine.h"

#include <memory>
#include <vector>

/// Keeps the started routines and resumes them when their waits are over, oldest first.
class RoutineScheduler {
public:
    /// Waits that begin from here on are counted from this frame.
    void BeginFrame(double inTime);
    void ResumeTimed();
    void ResumeAtEndOfFrame();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    /// Frees the routines that have ended. Never called from inside one.
    void Sweep();

private:
    struct Task {
        RoutineId id;
        Component* owner;
        Routine routine;
        RoutineWait wait;
        double dueTime = 0;
        /// The frame from which the wait may end.
        std::uint64_t dueFrame = 0;
        bool ended = false;
    };

    void ResumeDue(bool endOfFrame);
    void Resume(Task& task);
    static void End(Task& task);

    /// By ascending id.
    std::vector<std::unique_ptr<Task>> tasks;
    std::uint64_t started = 0;
    std::uint64_t frame = 0;
    double time = 0;
    /// This frame's end has begun, so a new wait for the end means the next one.
    bool frameIsEnding = false;
};
