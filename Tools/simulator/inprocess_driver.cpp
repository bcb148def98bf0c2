// CorvSimDriver.so: the WC_ driver interface over an in-process simulator (see inprocess_bus.h).
// It takes any port name; WC_Open accepts the name alone or followed by a comma and a bit rate.

#include <memory>
#include <string>

#include "Interfaces/WcDriver.h"
#include "Tools/simulator/inprocess_bus.h"

namespace {

struct Port {
    std::u16string name;
    std::unique_ptr<corvsim::Simulator> own;  // when no test attached one
};

Port& State() {
    static Port port;
    return port;
}

corvsim::Simulator* Sim() {
    if (corvsim::Simulator* attached = corvsim::InProcessBus::Attached()) return attached;
    Port& p = State();
    if (!p.own) p.own = std::make_unique<corvsim::Simulator>(corvsim::SimulatorConfig::Demo());
    return p.own.get();
}

std::u16string_view NameOf(const char16_t* text) {
    return text ? std::u16string_view(text) : std::u16string_view();
}

}  // namespace

extern "C" {

WC_EXPORT int WC_Init(const char16_t* portName) {
    Port& p = State();
    if (!p.name.empty() || NameOf(portName).empty()) return WC_ERR_LATCHED;
    p.name = NameOf(portName);
    return WC_OK;
}

WC_EXPORT int WC_Open(const char16_t* portSpec) {
    Port& p = State();
    std::u16string_view name = NameOf(portSpec);
    name = name.substr(0, name.find(u','));
    if (p.name.empty() || name != p.name) return WC_ERR_LATCHED;
    corvsim::HostPort& host = Sim()->Host();
    if (host.IsOpen()) return WC_ERR_ALREADY_OPEN;
    return host.Open();
}

WC_EXPORT int WC_Close(const char16_t* portName) {
    Port& p = State();
    corvsim::HostPort& host = Sim()->Host();
    if (NameOf(portName) != p.name || !host.IsOpen()) return WC_ERR_NOT_OPEN;
    host.Close();
    return WC_OK;
}

WC_EXPORT int WC_Read(MachineRequestFrame* frame) {
    if (!frame) return WC_ERR_LATCHED;
    return Sim()->Host().Read(*frame);
}

WC_EXPORT int WC_Write(MachineRequestFrame* frame) {
    if (!frame) return WC_ERR_LATCHED;
    return Sim()->Host().Write(*frame);
}

WC_EXPORT int WC_Timer(intptr_t tickMs) {
    if (corvsim::InProcessBus::FollowsHostClock() && tickMs >= 0)
        Sim()->AdvanceTo(static_cast<corvsim::Millis>(tickMs));
    return WC_OK;
}

}  // extern "C"
