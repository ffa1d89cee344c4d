#pragma once

#include <benchmark/benchmark.h>

/// Each of these reports its figures as counters, with the unit in the name.
namespace Bench {

// In a battle. An iteration is one frame, or one placement.

/// The game's logic in the fullest seconds of the busiest wave.
void BusiestWaveLogic(benchmark::State& state);
/// The same frames, each run, drawn at 540 x 960 and finished by the driver.
void BusiestWaveDrawn(benchmark::State& state);
/// Heap allocations in those of the same frames in which no enemy comes or goes.
void QuietFrameAllocations(benchmark::State& state);
/// What a frame with 2,000 enemies costs against one with 200.
void CrowdRatio(benchmark::State& state);
/// The whole frame in which a tower is let go onto the route of 200 enemies.
void Placement(benchmark::State& state);

// Of the application

/// The process's resident memory over 100 changes between the menu and a battle, with no renderer.
void Memory(benchmark::State& state);
/// The player's waits, at 60 frames a second with drawing and sound: from before the content is read, and from
/// the tap on the battle button, until the loading screen has gone.
void Loading(benchmark::State& state);

}  // namespace Bench
