// Binding the driver module of the port, and the three calls on it.
#include "shell/driver_binding.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "shell/shell_texts.h"

namespace {
struct OpenStatusText {
    int status;
    int text;
};

constexpr OpenStatusText kOpenStatusTexts[] = {
    {WC_ERR_LATCHED, ShellText::IrreparableError},
    {WC_ERR_ALREADY_OPEN, ShellText::PortAlreadyOpen},
    {WC_ERR_NO_DEVICE, ShellText::PortNotExisting},
    {WC_ERR_STATE_READ, ShellText::NoConnectionContext},
    {WC_ERR_STATE_WRITE, ShellText::ContextNotInitializable},
    {WC_ERR_THREADS, ShellText::NoExecutionResource},
};

int OpenStatusTextOf(int status) {
    for (const auto& entry : kOpenStatusTexts) {
        if (entry.status == status) return entry.text;
    }
    return ShellText::UnknownOpenError;
}

QString PortMessage(const QString& port, int text) {
    return port + QStringLiteral(":\n") + LoadResString(text);
}
}  // namespace

CommDriverBinding::CommDriverBinding(QString modulesFolder) : m_modulesFolder(std::move(modulesFolder)) {}

CommDriverBinding::~CommDriverBinding() {
    CloseDriver();
}

bool CommDriverBinding::Bind(const QString& library) {
    const QString path = m_modulesFolder + u'/' + library;
    m_module = Module::Load(path);
    if (!m_module) {
        ShowBox(LoadResString(ShellText::DllMissing) + u'\n' + library, Box::IconError);
        return false;
    }
    EntryPoints entry;
    entry.init = m_module->Function<WcNameProc>("WC_Init");
    entry.open = m_module->Function<WcNameProc>("WC_Open");
    entry.close = m_module->Function<WcNameProc>("WC_Close");
    entry.read = m_module->Function<WcFrameProc>("WC_Read");
    entry.write = m_module->Function<WcFrameProc>("WC_Write");
    entry.timer = m_module->Function<WcTimerProc>("WC_Timer");
    if (entry.open == nullptr || entry.close == nullptr || entry.read == nullptr || entry.write == nullptr) {
        m_module.reset();
        ShowBox(LoadResString(ShellText::DllNotAdapted) + u'\n' + library, Box::IconError);
        return false;
    }
    m_entry = entry;
    return true;
}

bool CommDriverBinding::OpenDriver() {
    if (m_open) return true;
    if (m_port == PortType::None) {
        ShowBox(LoadResString(ShellText::NoPortDefined), Box::IconWarning);
        return false;
    }
    if (!Bind(DriverLibraryName(m_port))) return false;

    const std::u16string name = ToUtf16(GetPortName(m_port));
    int status = WC_OK;
    if (m_entry.init != nullptr) status = m_entry.init(name.c_str());
    if (status == WC_OK) {
        const std::u16string argument = ToUtf16(OpenArgument(m_port));
        status = m_entry.open(argument.c_str());
    }
    if (status == WC_OK) {
        m_open = true;
        return true;
    }
    m_entry = {};
    m_module.reset();
    ReportOpenStatus(status);
    return false;
}

void CommDriverBinding::ReportOpenStatus(int status) const {
    ShowBox(PortMessage(GetPortName(m_port), OpenStatusTextOf(status)), Box::IconError);
}

void CommDriverBinding::CloseDriver() {
    if (!m_open) return;
    m_open = false;
    const std::u16string name = ToUtf16(GetPortName(m_port));
    m_entry.close(name.c_str());
    m_entry = {};
    m_module.reset();
}

bool CommDriverBinding::ChangePort(PortType port) {
    CloseDriver();
    m_port = port;
    return OpenDriver();
}

void CommDriverBinding::Irreparable() {
    CloseDriver();
    ShowBox(PortMessage(GetPortName(m_port), ShellText::IrreparableError), Box::IconError);
}

bool CommDriverBinding::WriteCanFrame(const MachineRequestFrame& frame) {
    if (!m_open) return false;
    // The driver copies the frame; its argument is not const in the C interface.
    MachineRequestFrame copy = frame;
    const int status = m_entry.write(&copy);
    if (status == WC_ERR_LATCHED) Irreparable();
    return status == WC_OK;
}

bool CommDriverBinding::ReadCanFrame(MachineRequestFrame& frame) {
    if (!m_open) return false;
    const int status = m_entry.read(&frame);
    if (status == WC_ERR_LATCHED) Irreparable();
    return status == WC_OK;
}

void CommDriverBinding::DriverTimerTick(uint32_t tickTime) {
    if (!m_open || m_entry.timer == nullptr) return;
    if (m_entry.timer(static_cast<intptr_t>(tickTime)) == WC_ERR_LATCHED) Irreparable();
}
