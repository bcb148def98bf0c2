// The whole program for a benchmark (see whole_program.h).
#include "whole_program.h"

#include "Platform/Profile.h"
#include "Tests/support/accepting_tuning_store.h"
#include "Tests/support/demo_tuneware.h"
#include "dashboards/board.h"
#include "machine/action_dll.h"
#include "machine/machine_state.h"
#include "pages/tab_view.h"
#include "shell/board_binding.h"
#include "shell/frame_messages.h"
#include "shell/pages_binding.h"
#include "support/cipher_key.h"

#include <time.h>
#include <QFile>
#include <QHBoxLayout>

namespace bench {
namespace {
constexpr uint32_t kTickMs = 5;
constexpr int kMaxTicks = 4000;

QtMessageHandler g_nextHandler = nullptr;

/// The offscreen platform says at every new or raised window what it cannot do for it (size hints,
/// raising), which would bury the benchmarks' table; everything else goes on as before.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support "))) return;
    if (g_nextHandler != nullptr) g_nextHandler(type, context, message);
}
}  // namespace

QApplication* App() {
    static int argc = 1;
    static char name[] = "corvane-bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The event loop the program runs (its main chooses Qt's plain Unix dispatcher).
        if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
        g_nextHandler = qInstallMessageHandler(&QuietHandler);
        // Never destroyed: the libraries' own statics go first at exit, and the application's
        // destructor would then touch what they held.
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

QString BinDir() {
    const QByteArray bin = qgetenv("CORVANE_BIN_DIR");
    return bin.isEmpty() ? QStringLiteral(PAGES_BENCH_BIN_DIR) : QString::fromLocal8Bit(bin);
}

double ThreadSeconds() {
    timespec clock{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &clock);
    return static_cast<double>(clock.tv_sec) + static_cast<double>(clock.tv_nsec) * 1e-9;
}

Program::OwnProfile::OwnProfile(const QTemporaryDir& folder) {
    Profile::UseFile(folder.filePath("profile.ini"));
}

Program::ProgramActionHost::ProgramActionHost() {
    host.forward = &ServeActionCall;
}

Program::Program(const std::string& registerBody, QSize windowSize, Board board) {
    UseCipherKeyFile(BinDir() + QStringLiteral("/Corvane.ini"));
    QFile::copy(BinDir() + QStringLiteral("/CorvSimDriver.so"), m_folder.filePath("CorvLwcl.so"));
    corvsim::InProcessBus::Attach(&m_sim);
    m_tuneware = m_folder.filePath("Demo.CrvTwr");
    demotwr::Write(m_tuneware, registerBody);
    m_binding = std::make_unique<PagesBinding>(m_doc, m_queue, &m_window);
    if (board == Board::With) {
        m_boards = std::make_unique<BoardBinding>(m_doc, m_queue, &m_window, m_binding->TabWidget());
    }
    m_doc.SetPartsMaker([this](CCorvMac& machine) {
        MachineParts parts = AcceptingParts(machine);
        if (m_boards) parts.board = std::make_unique<CCorvBoard>(machine, *m_boards);
        return parts;
    });
    auto* layout = new QHBoxLayout(&m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_binding->TreeWidget());
    layout->addWidget(m_binding->TabWidget(), 1);
    m_binding->TreeWidget()->setFixedWidth(220);
    m_window.resize(windowSize);
    m_window.show();
    m_doc.Attach(&m_driver, &m_queue, m_binding.get());
    m_doc.OnNewDocument();
    m_driver.ChangePort(PortType::UsbCan);
}

Program::~Program() {
    m_doc.OnCloseDocument();
    m_boards.reset();
    m_doc.Attach(nullptr, nullptr, nullptr);
    m_driver.CloseDriver();
    corvsim::InProcessBus::Detach();
}

void Program::Tick() {
    m_doc.HandleFrameMessage({UM_TICK, 0, static_cast<intptr_t>(m_now)});
    QCoreApplication::sendPostedEvents(&m_queue);
    QApplication::processEvents();
    m_now += kTickMs;
}

bool Program::TickUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kMaxTicks && !done(); ++i) Tick();
    return done();
}

bool Program::BringOnline(Online until) {
    const auto ready = [&] {
        return until == Online::PagesOpen ? View().TabCount() > 0
                                          : Engine()->Has(MachineStateFlags::DataOnline);
    };
    return TickUntil([&] { return demotwr::HardwareIdRead(Engine()); }) &&
           Engine()->OpenTuneware(m_tuneware) == 1 && TickUntil(ready);
}

void Program::SendValue(uint16_t object, uint16_t value) {
    MachineRequestFrame frame{};
    frame.station = kEngineStation;
    frame.object = object;
    frame.type = 1;
    frame.length = 2;
    frame.data[0] = static_cast<uint8_t>(value);
    frame.data[1] = static_cast<uint8_t>(value >> 8);
    m_doc.DispatchFrame(frame, m_now);
}

CCorvMac* Program::Engine() const {
    return m_doc.GetMachine(m_doc.GetSlotOfStation(kEngineStation));
}

CCorvView& Program::View() {
    return *m_binding->Pages().View();
}

std::string Program::Shown() const {
    return m_prompts.shown.join(u'|').toStdString();
}

}  // namespace bench
