#pragma once
/// Text commands that change a running simulation: power, restarts, faults, values, the adapter.
/// corvane-sim takes them from --do options and from its control FIFO, one per line; scenario
/// scripts write them there. CommandHelp() lists them (docs/simulator.md too).

#include <string>
#include <string_view>

namespace corvsim {

class Simulator;

struct CommandResult {
    bool ok;
    std::string message;  // what happened, or why the command was not understood
};

CommandResult RunCommand(Simulator& simulator, std::string_view line);
[[nodiscard]] std::string CommandHelp();

}  // namespace corvsim
