/*
 * Parses one text line into words and applies it to the running simulation. RunCommand picks a
 * handler by the first word; the handler checks its arguments, then calls the machine, PC or
 * simulator, or writes directly into the fault structs that the machine and adapter expose.
 * Problems with the input come back as a CommandResult with a usage hint. Arguments are converted
 * by Number, OnOff and HexBytes, which return nullopt for text they cannot read in full.
 */
#include "Tools/simulator/control_commands.h"

#include <charconv>
#include <functional>
#include <sstream>
#include <vector>

#include "Tools/simulator/simulator.h"
#include "Tools/simulator/system_objects.h"

namespace corvsim {
namespace {

using Args = std::vector<std::string>;

// The whole text must be digits: empty text, a sign, trailing characters or a value beyond 64 bits
// give nullopt. A 0x prefix overrides the base, so "0x1F" is 31 even where decimal is the default,
// while "1F" is read only by callers passing 16.
std::optional<uint64_t> Number(const std::string& text, int base = 10) {
    uint64_t value = 0;
    std::string_view digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        base = 16;
    }
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<bool> OnOff(const std::string& text) {
    if (text == "on") return true;
    if (text == "off") return false;
    return std::nullopt;
}

// Each pair of digits becomes one byte in the order written: "0aFF" gives 0x0A, 0xFF. Empty text
// yields an empty vector, not an error.
std::optional<std::vector<uint8_t>> HexBytes(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    for (size_t i = 0; i < text.size(); i += 2) {
        auto b = Number(text.substr(i, 2), 16);
        if (!b) return std::nullopt;
        out.push_back(static_cast<uint8_t>(*b));
    }
    return out;
}

CommandResult Ok(std::string message = "ok") {
    return {true, std::move(message)};
}
CommandResult Bad(std::string message) {
    return {false, std::move(message)};
}

/// machine <station> <what> ...
CommandResult MachineCommand(Simulator& sim, const Args& a) {
    if (a.size() < 3) return Bad("machine <station> <command>");
    auto station = Number(a[1]);
    // An unreadable station number ends in the same answer as an unknown machine.
    Machine* m = station ? sim.FindMachine(static_cast<uint16_t>(*station)) : nullptr;
    if (!m) return Bad("no machine " + a[1]);
    const std::string& what = a[2];
    const std::string arg = a.size() > 3 ? a[3] : "";
    MachineFaults& f = m->Faults();
    // Sets one of the fault counters from the fourth word. The count replaces the previous one
    // rather than adding to it, and an unreadable count leaves the field as it was.
    auto count = [&](uint32_t& field) -> CommandResult {
        auto n = Number(arg);
        if (!n) return Bad(what + " <count>");
        field = static_cast<uint32_t>(*n);
        return Ok();
    };
    if (what == "power") {
        auto on = OnOff(arg);
        if (!on) return Bad("power on|off");
        *on ? m->PowerOn() : m->PowerOff();
        return Ok();
    }
    if (what == "restart") {
        m->Restart(MachineState::SwitchingOff);
        return Ok();
    }
    if (what == "silent") {
        auto on = OnOff(arg);
        if (!on) return Bad("silent on|off");
        f.silent = *on;
        return Ok();
    }
    if (what == "drop") return count(f.dropFrames);
    if (what == "corrupt") return count(f.corruptFrames);
    if (what == "wrong") return count(f.wrongFrames);
    if (what == "fault") {
        // fault <name> <code> [count]
        if (a.size() < 5) return Bad("fault <object> <code> [count]");
        MachineObject* object = m->Object(a[3]);
        auto code = Number(a[4], 16);
        // A missing count means 1, while a count that is present but unreadable stays nullopt and
        // is refused below.
        auto n = a.size() > 5 ? Number(a[5]) : std::optional<uint64_t>(1);
        if (!object || !code || !n) return Bad("fault <object> <code> [count]");
        // Keyed by data id, so a second fault on the same object replaces the first. The code is
        // read as hexadecimal, the count as decimal: "10 3" means code 16, three times.
        f.onRequest[object->DataId()] = {static_cast<uint16_t>(*code), static_cast<uint32_t>(*n)};
        return Ok();
    }
    if (what == "lose") {
        // lose <type> <object number> [count]: the PC's next frames to that object never arrive
        auto type = a.size() > 4 ? Number(a[3]) : std::nullopt;
        // Unlike "fault", this takes numbers instead of a name and does not look the object up in
        // the machine. "lose 1 0x10 2" covers the next two frames to object 16 of type 1.
        auto object = a.size() > 4 ? Number(a[4]) : std::nullopt;
        auto n = a.size() > 5 ? Number(a[5]) : std::optional<uint64_t>(1);
        if (!type || *type > 3 || !object || *object > 0xFFFF || !n)
            return Bad("lose <type> <object> [count]");
        f.lostRequests[DataId(static_cast<uint8_t>(*type), static_cast<uint16_t>(*object))] =
            static_cast<uint32_t>(*n);
        return Ok();
    }
    // Both commands name an object first, so they share the lookup; they differ in the word after
    // it, which mute requires and badecho may omit.
    if (what == "mute" || what == "badecho") {
        // mute <object> on|off | badecho <object> [count]
        MachineObject* object = m->Object(arg);
        if (!object) return Bad(what + " <object> ...");
        if (what == "mute") {
            auto on = a.size() > 4 ? OnOff(a[4]) : std::nullopt;
            if (!on) return Bad("mute <object> on|off");
            if (*on) {
                f.unanswered.insert(object->DataId());
            } else {
                // Switching off an object that was not muted changes nothing and still answers ok.
                f.unanswered.erase(object->DataId());
            }
            return Ok();
        }
        auto n = a.size() > 4 ? Number(a[4]) : std::optional<uint64_t>(1);
        if (!n) return Bad("badecho <object> [count]");
        f.wrongEchoes[object->DataId()] = static_cast<uint32_t>(*n);
        return Ok();
    }
    if (what == "badsum") return count(f.wrongSums);
    if (what == "hold") {
        const auto on = OnOff(arg);
        if (!on) return Bad("hold on|off");
        m->HoldLiveValues(*on);
        return Ok();
    }
    if (what == "identity") {
        auto serial = Number(arg);
        if (!serial) return Bad("identity <serial>");
        m->ChangeIdentity(static_cast<uint16_t>(*serial));
        return Ok();
    }
    if (what == "blank") {
        auto on = OnOff(arg);
        if (!on) return Bad("blank on|off");
        m->SetBlank(*on);
        return Ok();
    }
    if (what == "state") {
        // Hexadecimal with or without 0x, whereas the serial of "identity" is decimal unless
        // prefixed.
        auto code = Number(arg, 16);
        if (!code) return Bad("state <hex code>");
        m->SetStateCode(static_cast<uint16_t>(*code));
        return Ok();
    }
    if (what == "set") {
        // set <name> <word> | set <name> hex:<bytes>
        if (a.size() < 5) return Bad("set <object> <word>|hex:<bytes>");
        std::vector<uint8_t> bytes;
        // Only a prefix at the very start counts. The bytes after it are passed on in the order
        // given; a plain word is turned into two little-endian bytes, so "6500" (0x1964) and
        // "hex:6419" set the same value.
        if (a[4].rfind("hex:", 0) == 0) {
            auto hex = HexBytes(a[4].substr(4));
            if (!hex) return Bad("bad hex bytes");
            bytes = *hex;
        } else {
            auto word = Number(a[4]);
            if (!word) return Bad("bad word");
            bytes = Words({static_cast<uint16_t>(*word)});
        }
        // The machine has the last word: the object name and the size of the value are not checked
        // here.
        return m->SetValue(a[3], bytes) ? Ok() : Bad("no such object, or a value it cannot take");
    }
    if (what == "show") {
        MachineObject* object = m->Object(arg);
        if (!object) return Bad("no object " + arg);
        std::ostringstream out;
        out << object->Name() << std::hex;
        // Widened to unsigned because a uint8_t would be written as a character. Values below 16
        // get a leading zero, so bytes 0x58 0x0B print as "58 0b".
        for (uint8_t b : object->Value()) out << ' ' << (b < 16 ? "0" : "") << unsigned{b};
        return Ok(out.str());
    }
    if (what == "engine") {
        EngineModel* e = m->Engine();
        if (!e) return Bad("no engine");
        if (arg == "stop" || arg == "start") {
            e->SetRunning(arg == "start");
            return Ok();
        }
        // Without a percentage the command falls through to the usage message at the end of this
        // block.
        if (arg == "throttle" && a.size() > 4) {
            auto pct = Number(a[4]);
            if (!pct || *pct > 100) return Bad("throttle <0-100>");
            e->HoldThrottle(static_cast<double>(*pct));
            return Ok();
        }
        if (arg == "release") {
            // A negative value stands for no held throttle; the range check above keeps the
            // throttle command from passing one.
            e->HoldThrottle(-1);
            return Ok();
        }
        return Bad("engine stop|start|throttle <pct>|release");
    }
    return Bad("unknown machine command " + what);
}

CommandResult AdapterCommand(Simulator& sim, const Args& a) {
    if (a.size() < 2) return Bad("adapter <command>");
    // A reference to the adapter's live settings: a change applies from the next line or frame it
    // handles.
    AdapterFaults& f = sim.GetAdapter().Faults();
    const std::string& what = a[1];
    const std::string arg = a.size() > 2 ? a[2] : "";
    auto flag = [&](bool& field) -> CommandResult {
        auto on = OnOff(arg);
        if (!on) return Bad(what + " on|off");
        field = *on;
        return Ok();
    };
    if (what == "refuse") return flag(f.refuseCommands);
    if (what == "mute") return flag(f.mute);
    if (what == "heal") return flag(f.clearStatusOnReopen);
    if (what == "lonecr") return flag(f.loneCrAnswers);
    if (what == "lowercase") return flag(f.lowerCaseDigits);
    if (what == "hangup") {
        // Takes no on or off, and no command here resets it.
        f.hungUp = true;
        return Ok();
    }
    if (what == "status") {
        auto status = Number(arg, 16);
        // "status 80" makes the adapter answer F with "F80" and refuse frames from the PC; "status
        // 0" clears it again.
        if (!status || *status > 0xFF) return Bad("status <hex byte>");
        f.status = static_cast<uint8_t>(*status);
        return Ok();
    }
    if (what == "garbage") {
        auto n = Number(arg);
        if (!n) return Bad("garbage <bytes>");
        f.garbageBytes = static_cast<uint32_t>(*n);
        return Ok();
    }
    return Bad("unknown adapter command " + what);
}

CommandResult PcCommand(Simulator& sim, const Args& a) {
    if (a.size() < 3) return Bad("pc <station> on|off");
    auto station = Number(a[1]);
    auto on = OnOff(a[2]);
    // Starts above 11, the station that addresses all machines.
    if (!station || !on || *station < 12 || *station > 19) return Bad("pc <12-19> on|off");
    OtherPc* pc = sim.FindPc(static_cast<uint16_t>(*station));
    // The PC is created the first time its station is named, even by "off"; later commands find
    // the same one and only change its presence.
    if (!pc) pc = &sim.AddPc(static_cast<uint16_t>(*station));
    pc->SetPresent(*on);
    return Ok();
}

CommandResult FloodCommand(Simulator& sim, const Args& a) {
    // Both numbers are required, so with fewer words neither is read. A rate of zero is refused, a
    // count of zero is passed on.
    auto rate = a.size() > 2 ? Number(a[1]) : std::nullopt;
    auto count = a.size() > 2 ? Number(a[2]) : std::nullopt;
    if (!rate || !count || *rate == 0 || *rate > 100000) return Bad("flood <frames per second> <count>");
    sim.StartFlood(static_cast<uint32_t>(*rate), *count);
    return Ok();
}

}  // namespace

// The words here repeat the comparisons in the handlers by hand, so a new or renamed command has
// to be entered in both places.
std::string CommandHelp() {
    return "machine <st> power on|off | restart | silent on|off | drop <n> | corrupt <n> | wrong <n>\n"
           "machine <st> fault <object> <hex code> [count] | identity <serial> | blank on|off | state <hex>\n"
           "machine <st> lose <type> <object> [count] | mute <object> on|off | badecho <object> [count]\n"
           "machine <st> badsum <n>\n"
           "machine <st> set <object> <word>|hex:<bytes> | show <object>\n"
           "machine <st> engine stop|start|throttle <pct>|release\n"
           "machine <st> hold on|off   live measures keep their values\n"
           "adapter refuse|mute|heal|lonecr|lowercase on|off | status <hex> | garbage <n> | hangup\n"
           "pc <12-19> on|off\n"
           "flood <frames per second> <count>\n"
           "save\n";
}

CommandResult RunCommand(Simulator& simulator, std::string_view line) {
    Args args;
    std::istringstream in{std::string(line)};
    // Splitting on white space lets extra blanks pass, but an argument cannot contain one. Words
    // beyond those a command reads are ignored.
    for (std::string word; in >> word;) args.push_back(word);
    // Blank lines and lines starting with # succeed with an empty message, so scripts may contain
    // comments. The emptiness test must come first, as the second one reads the first word.
    if (args.empty() || args[0][0] == '#') return Ok("");
    const std::string& verb = args[0];
    if (verb == "machine") return MachineCommand(simulator, args);
    if (verb == "adapter") return AdapterCommand(simulator, args);
    if (verb == "pc") return PcCommand(simulator, args);
    if (verb == "flood") return FloodCommand(simulator, args);
    if (verb == "save") return simulator.SaveState() ? Ok() : Bad("state file not written");
    if (verb == "help") return Ok(CommandHelp());
    return Bad("unknown command " + verb);
}

}  // namespace corvsim
