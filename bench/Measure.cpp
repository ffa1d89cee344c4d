/*
 * Supplies the figures that the benchmarks report. It replaces the global operator new to count
 * allocations, reads the thread's processor clock and the process's resident pages from Linux, and
 * reduces samples to a percentile or a mean.
 */
#include "Measure.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <numeric>

namespace {

// One count per thread, which is never reset, so callers take the difference of two readings.
thread_local std::size_t allocationCount = 0;

}  // namespace

// The library's array and non-throwing forms call this one. The game has no over-aligned types.
void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc may return null for a size of 0, which would look like exhausted memory here, so at
    // least one byte is requested.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc{};
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Bench {

double ThreadStopwatch::Now() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // The rank is rounded up: for 120 values, 50 percent picks index 59 and 95 percent index 113.
    // With no values the index wraps round and at() throws.
    return values.at((values.size() * std::size_t(percent) + 99) / 100 - 1);
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

std::size_t AllocationCount() { return allocationCount; }

double ResidentMegabytes() {
    double mappedPages = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> mappedPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace Bench
