#pragma once
/// The USB-CAN adapter of the PC under test, as the PC sees it through its serial device: an
/// ASCII command protocol (V, C, sXXXX, M, m, Z, O, F, T and R lines) on one side, the bus on the
/// other. Bytes from the PC go in through Receive; what the adapter says comes out of TakeOutput.
///
/// Command answers: the command's letter and CR ("V1013", "F00", "O"), a blank line with CR, a
/// refusal with BEL. With LoneCrAnswers, C, s, M, m, Z and O are answered with a lone CR instead.
/// Received frames go out as "T" lines (upper case; lower case on demand), with a time stamp
/// after "Z1". Faults: refuse every command, report a status byte (0x80 bus error, 0x02 transmit
/// queue full), go mute, hang up, or mix garbage into what it sends.
///
/// Single-threaded like the bus.

#include <cstdint>
#include <string>
#include <vector>

#include "Tools/simulator/bus.h"

namespace corvsim {

struct AdapterFaults {
    bool refuseCommands = false;       // every command is answered with BEL
    bool mute = false;                 // answers nothing, passes no frame either way
    bool hungUp = false;               // the device is gone (the serving side closes it)
    uint8_t status = 0;                // what "F" reports; frames from the PC are refused while set
    bool clearStatusOnReopen = false;  // "C" then "O" clears the status (a bus error that heals)
    uint32_t garbageBytes = 0;         // this many random bytes go out with the next output
    bool loneCrAnswers = false;        // the public protocol's short answers
    bool lowerCaseDigits = false;      // hexadecimal digits of received frames in lower case
};

class Adapter : public BusNode {
public:
    explicit Adapter(Bus& bus, uint16_t version = 0x1013);
    ~Adapter() override;

    void OnFrame(const CanFrame& frame, Millis now) override;
    void Tick(Millis now) override;

    /// Bytes the PC wrote.
    void Receive(const char* bytes, size_t count);
    /// Bytes for the PC, oldest first; the adapter forgets them.
    std::string TakeOutput();

    [[nodiscard]] AdapterFaults& Faults() { return m_faults; }
    /// The lines the PC sent, exactly as they came (padding and CR included), for tests: at least
    /// the last kKeptLines; older ones are forgotten so that a long session does not grow.
    [[nodiscard]] const std::vector<std::string>& Lines() const { return m_lines; }
    void ClearLines() { m_lines.clear(); }

    static constexpr size_t kKeptLines = 4096;

private:
    void HandleLine(const std::string& raw);
    void Answer(const std::string& text);
    void Refuse();
    bool TakeFrameLine(const std::string& line);
    void Emit(const std::string& text);

    Bus& m_bus;
    uint16_t m_version;
    AdapterFaults m_faults;
    std::string m_input;
    std::string m_output;
    std::vector<std::string> m_lines;
    bool m_open = false;
    bool m_timeStamps = false;
    Millis m_now = 0;
    uint32_t m_random = 12345;
};

}  // namespace corvsim
