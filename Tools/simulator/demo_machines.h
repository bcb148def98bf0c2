#pragma once
/// The demo application of a simulated machine: the engine a two-litre four-cylinder petrol
/// engine with direct injection, as the demo TuneWare (Data/Demo/) declares it. Its measures
/// follow the machine's engine and the machine's own settings and maps (editing the ignition map
/// moves the spark advance); its settings, lists of values, buffer, configuration and maps start
/// with the values the TuneWare holds. docs/simulator.md lists the objects.

namespace corvsim {

class Machine;

void AddDemoApplication(Machine& machine);

}  // namespace corvsim
