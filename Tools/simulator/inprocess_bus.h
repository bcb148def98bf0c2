#pragma once
/// Where the in-process driver module (CorvSimDriver.so) finds its simulator. A test creates a
/// Simulator, attaches it here, and then lets the program load CorvSimDriver.so as its driver:
/// the program's WC_Write and WC_Read reach the test's bus, and its WC_Timer calls (the tick
/// time) advance the simulation, so program and bus step together, tick by tick.
/// When nothing is attached, the module makes a demo simulator of its own.
///
/// Single-threaded: the program's logic thread and the test are the same thread.

#include "Tools/simulator/simulator.h"

namespace corvsim::InProcessBus {

/// The simulator stays owned by the caller, who detaches it before destroying it.
void Attach(Simulator* simulator);
void Detach();
[[nodiscard]] Simulator* Attached();

/// Whether WC_Timer advances the simulation to the program's tick time (default) or the test
/// advances it itself.
void FollowHostClock(bool follow);
[[nodiscard]] bool FollowsHostClock();

}  // namespace corvsim::InProcessBus
