/*
 * Carries frames between a caller's request frames and the simulated bus. Write converts a frame
 * and sends it at once, while OnFrame queues arriving frames until Read takes them, oldest first.
 * Both directions draw their noise from one generator, so the order of traffic decides which
 * frames suffer. Tick supplies the clock by which Latch turns lasting silence into a failed link.
 */
#include "Tools/simulator/host_port.h"

#include <algorithm>

namespace corvsim {
namespace {
constexpr size_t kMaxQueuedFrames = 65536;
constexpr Millis kMuteLatchMs = 900;  // four unanswered status polls after 500 ms of silence
constexpr uint8_t kTxQueueFull = 0x02;
constexpr uint8_t kBusError = 0x80;
constexpr uint32_t kPerMille = 1000;
}  // namespace

// The bus and adapter are held by reference and must outlive the port, whose destructor still
// calls the bus.
HostPort::HostPort(Bus& bus, Adapter& adapter) : m_bus(bus), m_adapter(adapter) {
    m_bus.Attach(*this);
}
HostPort::~HostPort() {
    m_bus.Detach(*this);
}

CanFrame HostPort::ToCan(const MachineRequestFrame& f) {
    CanFrame c;
    // With the bit 18 flag clear, station 5, type 1 and object 0x10 give 0x280000 | 0x10000 | 0x10
    // = 0x290010.
    c.id = static_cast<uint32_t>(f.station & 0x3FF) << 19 |
           static_cast<uint32_t>(f.flags & WC_FLAG_ID_BIT18) << 17 | static_cast<uint32_t>(f.type & 3) << 16 |
           f.object;
    c.remote = (f.flags & WC_FLAG_REMOTE) != 0;
    c.length = static_cast<uint8_t>(std::min<uint16_t>(f.length, 8));
    if (!c.remote) std::copy_n(f.data, c.length, c.data.begin());
    return c;
}

MachineRequestFrame HostPort::ToRequestFrame(const CanFrame& c) {
    MachineRequestFrame f{};
    f.station = c.Station();
    f.object = c.Object();
    f.type = static_cast<uint16_t>(c.Type());
    f.flags = static_cast<uint16_t>((c.Request() ? WC_FLAG_ID_BIT18 : 0) | (c.remote ? WC_FLAG_REMOTE : 0));
    f.length = c.length;
    if (!c.remote) std::copy_n(c.data.begin(), std::min<size_t>(c.length, 8), f.data);
    return f;
}

int HostPort::Open() {
    const AdapterFaults& faults = m_adapter.Faults();
    if (faults.hungUp) return WC_ERR_NO_DEVICE;
    if (faults.mute || faults.refuseCommands) return WC_ERR_STATE_WRITE;
    // Reopening drops frames queued earlier and restarts the silence timing; the noise settings
    // and counters stay.
    m_open = true;
    m_received.clear();
    m_wasMute = false;
    return WC_OK;
}

void HostPort::Close() {
    m_open = false;
    m_received.clear();
}

void HostPort::SetLineNoise(const LineNoise& noise) {
    m_noise = noise;
    m_draws.seed(noise.seed);
}

HostPort::Fate HostPort::NextFate() {
    // Without noise no number is drawn, so quiet traffic leaves the seeded sequence where it was.
    if (m_noise.lostPerMille == 0 && m_noise.doubledPerMille == 0) return Fate::Passed;
    const uint32_t draw = m_draws() % kPerMille;
    // With 10 lost and 5 doubled per mille, draws 0 to 9 lose the frame, 10 to 14 double it and 15
    // to 999 pass it.
    if (draw < m_noise.lostPerMille) {
        ++m_framesLost;
        return Fate::Lost;
    }
    if (draw < m_noise.lostPerMille + m_noise.doubledPerMille) {
        ++m_framesDoubled;
        return Fate::Doubled;
    }
    return Fate::Passed;
}

int HostPort::Latch() const {
    const AdapterFaults& faults = m_adapter.Faults();
    if (faults.hungUp) return WC_ERR_LATCHED;
    if (m_wasMute && m_now - m_muteSince >= kMuteLatchMs) return WC_ERR_LATCHED;
    return WC_OK;
}

int HostPort::Write(const MachineRequestFrame& frame) {
    // The latch is tested before the open flag, so a failed link is reported even on a closed
    // port.
    if (const int latch = Latch()) return latch;
    if (!m_open) return WC_ERR_NOT_OPEN;
    const uint8_t status = m_adapter.Faults().status;
    if (status & kTxQueueFull) return WC_ERR_QUEUE_FULL;
    if (status & kBusError) return WC_ERR_BUS;
    if (m_adapter.Faults().mute) return WC_OK;  // taken, never sent
    const Fate fate = NextFate();
    if (fate == Fate::Lost) return WC_OK;
    m_bus.Send(*this, ToCan(frame));
    if (fate == Fate::Doubled) m_bus.Send(*this, ToCan(frame));
    return WC_OK;
}

int HostPort::Read(MachineRequestFrame& frame) {
    if (const int latch = Latch()) return latch;
    if (m_received.empty()) return WC_NO_FRAME;
    frame = ToRequestFrame(m_received.front());
    m_received.pop_front();
    return WC_OK;
}

void HostPort::OnFrame(const CanFrame& frame, Millis) {
    if (!m_open || m_adapter.Faults().mute || m_adapter.Faults().hungUp) return;
    const Fate fate = NextFate();
    if (fate == Fate::Lost) return;
    // A full queue keeps its older frames and drops the new one.
    if (m_received.size() < kMaxQueuedFrames) m_received.push_back(frame);
    if (fate == Fate::Doubled && m_received.size() < kMaxQueuedFrames) m_received.push_back(frame);
}

void HostPort::Tick(Millis now) {
    m_now = now;
    const bool mute = m_adapter.Faults().mute;
    // Only the first mute tick sets the start: silence first seen at 1000 latches from 1900, and
    // one tick without it clears the latch.
    if (mute && !m_wasMute) m_muteSince = now;
    if (!mute) m_wasMute = false;
    if (mute) m_wasMute = true;
}

}  // namespace corvsim
