#include "Tools/simulator/other_nodes.h"

#include "Tools/simulator/system_objects.h"

namespace corvsim {
namespace {
constexpr Millis kPcHeartbeatPeriod = 1000;
}

OtherPc::OtherPc(Bus& bus, uint16_t station) : m_bus(bus), m_station(station) { m_bus.Attach(*this); }
OtherPc::~OtherPc() { m_bus.Detach(*this); }

void OtherPc::Tick(Millis now) {
    if (!m_present || now < m_next) return;
    m_next = now + kPcHeartbeatPeriod;
    m_bus.Send(*this, CanFrame::Data(m_station, ObjectType::Sys, SysObject::HeartbeatFirst, {0x00, 0x80}));
}

FloodSource::FloodSource(Bus& bus, uint32_t perSecond, uint64_t count, Millis start)
    : m_bus(bus), m_perSecond(perSecond), m_count(count), m_start(start) {
    m_bus.Attach(*this);
}
FloodSource::~FloodSource() { m_bus.Detach(*this); }

void FloodSource::Tick(Millis now) {
    if (now < m_start) return;
    const uint64_t due = std::min<uint64_t>(m_count, (now - m_start + 1) * m_perSecond / 1000);
    for (; m_sent < due; ++m_sent) {
        const auto n = static_cast<uint32_t>(m_sent);
        m_bus.Send(*this, CanFrame::Data(kStation, ObjectType::Usr, kObject,
                                         {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8),
                                          static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 24)}));
    }
}

}  // namespace corvsim
