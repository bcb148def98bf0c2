/*
 * Holds one simulator pointer, null until Attach, and a clock flag that attaching and detaching
 * leave unchanged; a second Attach replaces the first.
 */
#include "Tools/simulator/inprocess_bus.h"

namespace corvsim::InProcessBus {
namespace {
Simulator* g_attached = nullptr;
bool g_follow = true;
}  // namespace

void Attach(Simulator* simulator) { g_attached = simulator; }
void Detach() { g_attached = nullptr; }
Simulator* Attached() { return g_attached; }
void FollowHostClock(bool follow) { g_follow = follow; }
bool FollowsHostClock() { return g_follow; }

}  // namespace corvsim::InProcessBus
