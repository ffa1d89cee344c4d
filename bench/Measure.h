#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace Bench {

/// Reads the time on the wall since it was made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>{Clock::now() - start}.count(); }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start = Clock::now();
};

/// Reads the processor time that the calling thread has had since it was made. Unlike the process's time, it
/// leaves out the graphics driver's threads and whatever else the process runs beside the game.
class ThreadStopwatch {
public:
    ThreadStopwatch() : start(Now()) {}
    double Milliseconds() const { return (Now() - start) * 1000; }

private:
    static double Now();

    double start;
};

/// The least of the values that `percent` of them do not exceed.
double Percentile(std::vector<double> values, int percent);
double Mean(const std::vector<double>& values);

/// The calls of `operator new` that this thread has made.
std::size_t AllocationCount();
/// Of the whole process.
double ResidentMegabytes();

}  // namespace Bench
