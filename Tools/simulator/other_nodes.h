#pragma once
/// Bus nodes besides machines: other PCs (stations 12-19) that send their heartbeat once a second,
/// and a flood source that sends numbered frames at a fixed rate (for load tests).

#include <cstdint>

#include "Tools/simulator/bus.h"

namespace corvsim {

class OtherPc : public BusNode {
public:
    OtherPc(Bus& bus, uint16_t station);
    ~OtherPc() override;
    void OnFrame(const CanFrame&, Millis) override {}
    void Tick(Millis now) override;
    [[nodiscard]] uint16_t Station() const { return m_station; }
    /// A PC that leaves the bus stops its heartbeat.
    void SetPresent(bool present) { m_present = present; }
    [[nodiscard]] bool Present() const { return m_present; }

private:
    Bus& m_bus;
    uint16_t m_station;
    bool m_present = true;
    Millis m_next = 0;
};

/// Sends `count` frames at `perSecond`, each a USR data frame of station 30, object 0x0100, whose
/// first four bytes number it from 0. Frames of one millisecond go out together.
class FloodSource : public BusNode {
public:
    static constexpr uint16_t kStation = 30;
    static constexpr uint16_t kObject = 0x0100;

    FloodSource(Bus& bus, uint32_t perSecond, uint64_t count, Millis start);
    ~FloodSource() override;
    void OnFrame(const CanFrame&, Millis) override {}
    void Tick(Millis now) override;
    [[nodiscard]] uint64_t Sent() const { return m_sent; }
    [[nodiscard]] bool Done() const { return m_sent >= m_count; }

private:
    Bus& m_bus;
    uint32_t m_perSecond;
    uint64_t m_count;
    Millis m_start;
    uint64_t m_sent = 0;
};

}  // namespace corvsim
