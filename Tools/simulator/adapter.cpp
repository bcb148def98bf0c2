/*
 * Translates between the PC's byte stream and the frames on the bus. Bytes collect in m_input
 * until a CR; HandleLine then answers the line itself or lets TakeFrameLine queue a frame on the
 * bus. Command answers and the frames arriving through OnFrame both leave through Emit, which
 * applies the output faults and fills m_output until TakeOutput empties it. m_open decides what is
 * accepted: setup lines (s, M, m) need it closed, frames in either direction need it open.
 */
#include "Tools/simulator/adapter.h"

#include <cstdio>

namespace corvsim {
namespace {

constexpr char kCR = '\r';
constexpr char kBEL = '\a';
constexpr size_t kMaxInputLine = 256;  // a line this long without CR is thrown away
constexpr size_t kMaxOutputBytes = 1 << 20;
constexpr Millis kTimeStampWrap = 60000;

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Expects digits already checked by AllHex, and at most 8 of them to fit 32 bits. Setting bit 0x20
// folds upper case into lower case: "1A" gives 1, then 1 << 4 | 10 = 26.
uint32_t HexValue(const std::string& s, size_t from, size_t count) {
    uint32_t v = 0;
    for (size_t i = from; i < from + count; ++i) {
        const char c = s[i];
        v = v << 4 | static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return v;
}

bool AllHex(const std::string& s, size_t from, size_t count) {
    if (from + count > s.size()) return false;
    for (size_t i = from; i < from + count; ++i) {
        if (!IsHex(s[i])) return false;
    }
    return true;
}

}  // namespace

Adapter::Adapter(Bus& bus, uint16_t version) : m_bus(bus), m_version(version) {
    m_bus.Attach(*this);
}

// The bus keeps a plain pointer to this node, so it has to be removed before the object goes; the
// bus must outlive the adapter.
Adapter::~Adapter() {
    m_bus.Detach(*this);
}

void Adapter::Receive(const char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const char c = bytes[i];
        m_input.push_back(c);
        if (c == kCR) {
            HandleLine(m_input);
            m_input.clear();
        } else if (m_input.size() > kMaxInputLine) {
            // Whatever follows is collected as a new line, so the tail of an overlong line is
            // handled as a command of its own once its CR arrives.
            m_input.clear();
        }
    }
}

std::string Adapter::TakeOutput() {
    std::string out;
    out.swap(m_output);
    return out;
}

void Adapter::Emit(const std::string& text) {
    if (m_faults.mute || m_faults.hungUp) return;
    // Garbage goes out ahead of the text and is used up by it. While mute or hung up nothing is
    // consumed, so it waits for the first real output. The generator starts from a fixed seed,
    // which makes runs repeatable.
    if (m_faults.garbageBytes > 0) {
        for (; m_faults.garbageBytes > 0; --m_faults.garbageBytes) {
            m_random = m_random * 1103515245u + 12345u;
            m_output.push_back(static_cast<char>((m_random >> 16) & 0xFF));
        }
    }
    if (m_output.size() + text.size() > kMaxOutputBytes) return;  // nobody reads: the adapter overflows
    m_output += text;
}

void Adapter::Answer(const std::string& text) {
    Emit(text + kCR);
}
void Adapter::Refuse() {
    Emit(std::string(1, kBEL));
}

void Adapter::HandleLine(const std::string& raw) {
    // Trimming only at twice the limit, 8192 lines down to 4096, keeps the costly erase at the
    // front of the vector rare.
    if (m_lines.size() >= 2 * kKeptLines) {
        m_lines.erase(m_lines.begin(), m_lines.end() - static_cast<std::ptrdiff_t>(kKeptLines));
    }
    m_lines.push_back(raw);
    // Checked after the line is recorded, so tests still see what the PC sent to a mute adapter.
    if (m_faults.mute || m_faults.hungUp) return;
    // The PC pads its lines with spaces; the adapter reads up to the first blank.
    std::string line = raw.substr(0, raw.size() - 1);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.empty()) {
        Emit(std::string(1, kCR));
        return;
    }
    if (m_faults.refuseCommands) {
        Refuse();
        return;
    }
    const char letter = line[0];
    // A short answer where the public protocol gives one.
    auto ok = [&](char c) { Answer(m_faults.loneCrAnswers ? std::string() : std::string(1, c)); };
    switch (letter) {
        case 'V': {
            char text[8];
            std::snprintf(text, sizeof text, "V%04X", m_version);
            Answer(text);
            return;
        }
        case 'N':
            Answer("NSIM1");
            return;
        case 'F': {
            char text[8];
            std::snprintf(text, sizeof text, "F%02X", m_faults.status);
            Answer(text);
            return;
        }
        case 'C':
            m_open = false;
            ok('C');
            return;
        case 'O':
            if (m_open) {
                Refuse();
                return;
            }
            m_open = true;
            // Reached only from the closed state, so an open adapter has to get "C" before "O" can
            // clear the status.
            if (m_faults.clearStatusOnReopen) m_faults.status = 0;
            ok('O');
            return;
        case 's':
            if (m_open || line.size() != 5 || !AllHex(line, 1, 4)) {
                Refuse();
                return;
            }
            ok('s');
            return;
        case 'M':
        case 'm':
            if (m_open || line.size() != 9 || !AllHex(line, 1, 8)) {
                Refuse();
                return;
            }
            ok(letter);
            return;
        case 'Z':
            if (line.size() != 2 || (line[1] != '0' && line[1] != '1')) {
                Refuse();
                return;
            }
            m_timeStamps = line[1] == '1';
            ok('Z');
            return;
        case 'T':
        case 'R':
            if (!m_open || m_faults.status != 0 || !TakeFrameLine(line)) {
                Refuse();
                return;
            }
            Answer("Z");  // sent
            return;
        default:
            Refuse();
            return;
    }
}

// Takes the letter, 8 identifier digits, a length digit and two digits per data byte:
// "T0000001021A2B" is id 0x10 with bytes 1A 2B, 14 characters. An R line ends after the length
// digit. Returns false, with nothing queued, on any mismatch.
bool Adapter::TakeFrameLine(const std::string& line) {
    if (!AllHex(line, 1, 8) || line.size() < 10 || line[9] < '0' || line[9] > '8') return false;
    CanFrame frame;
    frame.id = HexValue(line, 1, 8) & 0x1FFFFFFF;
    frame.length = static_cast<uint8_t>(line[9] - '0');
    if (line[0] == 'R') {
        if (line.size() != 10) return false;
        frame.remote = true;
    } else {
        if (line.size() != 10 + 2 * size_t{frame.length} || !AllHex(line, 10, 2 * size_t{frame.length}))
            return false;
        for (size_t i = 0; i < frame.length; ++i)
            frame.data[i] = static_cast<uint8_t>(HexValue(line, 10 + 2 * i, 2));
    }
    m_bus.Send(*this, frame);
    return true;
}

void Adapter::OnFrame(const CanFrame& frame, Millis now) {
    if (!m_open || m_faults.mute || m_faults.hungUp) return;
    const char* digits = m_faults.lowerCaseDigits ? "%c%08x%u" : "%c%08X%u";
    char text[40];
    int n =
        std::snprintf(text, sizeof text, digits, frame.remote ? 'R' : 'T', frame.id, unsigned{frame.length});
    if (!frame.remote) {
        for (size_t i = 0; i < frame.length && i < 8; ++i)
            n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n),
                               m_faults.lowerCaseDigits ? "%02x" : "%02X", frame.data[i]);
    }
    // The remainder stays below 60000 and so fits four digits: at 61000 ms the stamp is 1000, sent
    // as "03E8".
    if (m_timeStamps)
        std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "%04X",
                      static_cast<unsigned>(now % kTimeStampWrap));
    Answer(text);
}

void Adapter::Tick(Millis now) {
    m_now = now;
}

}  // namespace corvsim
