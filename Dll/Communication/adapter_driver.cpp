#include "Dll/Communication/adapter_driver.h"

#include <string_view>

namespace corvlink {
namespace {

constexpr std::string_view kBlankLine = "\r";
constexpr std::string_view kCloseChannel = "C\r";
constexpr std::string_view kAcceptanceCode = "M00000000\r";
constexpr std::string_view kAcceptanceMask = "mFFFFFFFF\r";  // every identifier
constexpr std::string_view kTimeStampsOff = "Z0\r";
constexpr std::string_view kOpenChannel = "O\r";
constexpr int kBlankLines = 3;

std::u16string_view View(const char16_t* text) {
    return text ? std::u16string_view(text) : std::u16string_view();
}

/// "s" and the four digits of the timing code.
std::string FormatTimingCommand(std::string_view code) {
    std::string text = "s";
    text += code;
    text += '\r';
    return text;
}

}  // namespace

CCorvLwclApp::~CCorvLwclApp() {
    if (m_device) {
        m_link.SetOpenState(OpenState::SettingUp);
        m_link.SendAdapterCommand(kCloseChannel);
        StopAdapterThreads();
    }
    m_timer.Stop();
}

int CCorvLwclApp::Init(const char16_t* name) {
    if (!m_name.empty()) return WC_ERR_LATCHED;
    const auto text = View(name);
    if (text.empty()) return WC_ERR_LATCHED;
    m_name = text;
    if (!m_timer.Start()) return WC_ERR_LATCHED;
    return WC_OK;
}

int CCorvLwclApp::OpenAdapter(const char16_t* portSpec) {
    if (m_device) return WC_ERR_ALREADY_OPEN;
    const auto text = View(portSpec);
    const auto comma = text.find(u',');
    std::u16string_view name = text;
    std::u16string_view rate = kDefaultBitRate;
    if (comma != std::u16string_view::npos) {
        name = text.substr(0, comma);
        rate = text.substr(comma + 1);
        if (rate.find(u',') != std::u16string_view::npos) return WC_ERR_LATCHED;
    } else if (m_openSpec == OpenSpec::NameAndBitRate) {
        return WC_ERR_LATCHED;
    }
    // Without WC_Init there is no name and no clock, so no reply could ever time out.
    if (m_name.empty() || name != m_name) return WC_ERR_LATCHED;
    const auto timing = TimingCodeFor(rate);
    if (!timing) return WC_ERR_LATCHED;

    const auto path = DevicePathFor(m_name);
    if (!path) return WC_ERR_NO_DEVICE;
    switch (SerialDevice::Open(*path, m_device)) {
        case SerialDevice::OpenError::None:
            break;
        case SerialDevice::OpenError::Missing:
            return WC_ERR_NO_DEVICE;
        case SerialDevice::OpenError::StateUnreadable:
            return WC_ERR_STATE_READ;
        case SerialDevice::OpenError::StateUnwritable:
            return WC_ERR_STATE_WRITE;
        case SerialDevice::OpenError::NoStopEvent:
            return WC_ERR_THREADS;
    }
    m_device->LowerLatency();

    m_io = std::make_unique<DeviceThreads>(m_link, *m_device);
    if (!m_io->Start()) {
        StopAdapterThreads();
        return WC_ERR_THREADS;
    }
    m_link.SetOpenState(OpenState::SettingUp);
    if (!InitAdapterChannel(*timing)) {
        StopAdapterThreads();
        return WC_ERR_STATE_WRITE;
    }
    m_link.SetOpenState(OpenState::Running);
    return WC_OK;
}

bool CCorvLwclApp::InitAdapterChannel(std::string_view timingCode) {
    // Blank lines end whatever half-typed command the adapter may hold.
    for (int i = 0; i < kBlankLines; ++i) m_link.SendAdapterCommand(kBlankLine);
    if (!m_link.CheckAdapterVersion()) return false;
    m_link.SendAdapterCommand(kCloseChannel);
    if (!m_link.SendAdapterCommand(FormatTimingCommand(timingCode))) return false;
    for (auto command : {kAcceptanceCode, kAcceptanceMask, kTimeStampsOff, kOpenChannel}) {
        if (!m_link.SendAdapterCommand(command)) return false;
    }
    return true;
}

int CCorvLwclApp::CloseAdapter(const char16_t* name) {
    if (m_name.empty() || View(name) != m_name || !m_device) return WC_ERR_NOT_OPEN;
    m_link.SetOpenState(OpenState::SettingUp);
    m_link.SendAdapterCommand(kCloseChannel);
    StopAdapterThreads();
    return WC_OK;
}

void CCorvLwclApp::StopAdapterThreads() {
    std::lock_guard<std::mutex> lock(m_link.PollLock());
    m_link.SetOpenState(OpenState::Closed);
    if (m_io) m_io->Stop();
    m_io.reset();
    m_device.reset();  // puts the device's settings back and closes it
    m_link.Reset();
}

int CCorvLwclApp::Read(MachineRequestFrame* frame) {
    if (!frame) return WC_ERR_LATCHED;
    return m_link.DecodeFrameLines(*frame);
}

int CCorvLwclApp::Write(const MachineRequestFrame* frame) {
    if (!frame) return WC_ERR_LATCHED;
    return m_link.QueueFrameLine(*frame);
}

}  // namespace corvlink
