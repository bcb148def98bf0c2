#pragma once
/// The PC under test attached to the bus at frame level, without the adapter's ASCII protocol:
/// what the in-process driver module uses, so program tests run the bus tick by tick.
/// It honours the adapter's faults in the driver's own terms: a status byte refuses writes (-8,
/// -9), a hung-up adapter fails at once (-1), a mute one 900 ms after it fell silent.
/// Line noise, when set, loses or doubles frames either way by a seeded draw, so that the same
/// seed gives the same run.

#include <cstdint>
#include <deque>
#include <random>

#include "Interfaces/WcDriver.h"
#include "Tools/simulator/adapter.h"
#include "Tools/simulator/bus.h"

namespace corvsim {

/// Frames lost or doubled between the PC and the bus, in thousandths of the frames each way.
struct LineNoise {
    uint32_t seed = 1;
    uint32_t lostPerMille = 0;
    uint32_t doubledPerMille = 0;
};

class HostPort : public BusNode {
public:
    HostPort(Bus& bus, Adapter& adapter);
    ~HostPort() override;
    void OnFrame(const CanFrame& frame, Millis now) override;
    void Tick(Millis now) override;

    /// WC_ results: 0, -1 (link failed), -4 (no adapter), -6 (adapter refuses or says nothing).
    int Open();
    void Close();
    int Write(const MachineRequestFrame& frame);
    int Read(MachineRequestFrame& frame);
    [[nodiscard]] bool IsOpen() const { return m_open; }

    /// Noise from now on; a default LineNoise ends it.
    void SetLineNoise(const LineNoise& noise);
    [[nodiscard]] uint64_t FramesLost() const { return m_framesLost; }
    [[nodiscard]] uint64_t FramesDoubled() const { return m_framesDoubled; }

    static CanFrame ToCan(const MachineRequestFrame& frame);
    static MachineRequestFrame ToRequestFrame(const CanFrame& frame);

private:
    [[nodiscard]] int Latch() const;
    enum class Fate { Passed, Lost, Doubled };
    /// The noise's draw for the next frame either way.
    Fate NextFate();

    Bus& m_bus;
    Adapter& m_adapter;
    bool m_open = false;
    std::deque<CanFrame> m_received;
    Millis m_now = 0;
    Millis m_muteSince = 0;
    bool m_wasMute = false;
    LineNoise m_noise;
    std::mt19937 m_draws;
    uint64_t m_framesLost = 0;
    uint64_t m_framesDoubled = 0;
};

}  // namespace corvsim
