#pragma once
/// The demo application of a simulated machine: the engine measures, settings, lists of values,
/// buffers, maps, a function variable, a group variable and the teeth test, all on the USR, FNC
/// and GRP objects that docs/simulator.md lists. The measures follow the machine's engine.

namespace corvsim {

class Machine;

void AddDemoApplication(Machine& machine);

}  // namespace corvsim
