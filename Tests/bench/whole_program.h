// The whole program for a benchmark: the document, the real tree and tab views (and, when asked,
// the board) and the in-process driver over the simulator's demo machines, in one window under
// Qt's offscreen platform, with a TuneWare of a given register written for the demo engine.
// Time is the tick count: a benchmark drives the program tick by tick and measures the wall and
// the thread's CPU time around it.
#pragma once

#include "FakeHost.h"
#include "Platform/PostedMessages.h"
#include "Platform/Prompts.h"
#include "Tools/simulator/inprocess_bus.h"
#include "Tools/simulator/machine.h"

#include <QApplication>
#include <QSize>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "shell/document.h"
#include "shell/driver_binding.h"

class BoardBinding;
class CCorvView;
class PagesBinding;

namespace bench {

/// The demo engine's station on the bus.
constexpr int kEngineStation = 33;

/// The benchmarks' one QApplication, on the offscreen platform unless one was made before; every
/// benchmark that needs one asks here. Null when none could be made.
QApplication* App();

/// Where the program's files lie: CORVANE_BIN_DIR when set, else the build's.
QString BinDir();

/// The CPU time of the calling thread, in seconds.
double ThreadSeconds();

/// What the program waits for once the engine has taken its TuneWare.
enum class Online {
    PagesOpen,   ///< the tab view shows the TuneWare's pages
    DataOnline,  ///< the engine's data are online
};

/// The document, the real views and the in-process driver over a demo simulator, with the demo
/// engine's TuneWare of a given register. Made on the benchmark's thread; it owns the window, the
/// simulator and a temporary folder with the profile and the driver module.
class Program {
public:
    enum class Board { Without, With };

    Program(const std::string& registerBody, QSize windowSize, Board board = Board::Without);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// One tick of the program: the tick message, the queued messages, then the paints.
    void Tick();
    /// Ticks until done() holds, for at most 20 s of program time; returns done().
    bool TickUntil(const std::function<bool()>& done);
    /// The engine connects and takes the TuneWare; true once `until` holds.
    bool BringOnline(Online until);

    /// The engine sends the two-byte value of one of its objects (type 1) unasked.
    void SendValue(uint16_t object, uint16_t value);

    CCorvMac* Engine() const;
    CCorvView& View();
    corvsim::Simulator& Sim() { return m_sim; }
    CCorvDoc& Doc() { return m_doc; }
    /// Every text that was shown to the user, joined by '|'.
    std::string Shown() const;
    uint32_t Now() const { return m_now; }

private:
    /// The benchmark keeps a profile of its own, set before the document reads it.
    struct OwnProfile {
        explicit OwnProfile(const QTemporaryDir& folder);
    };

    /// The benchmark executable exports the action libraries' fake host: here it hands every
    /// request to the program, as the program's own ACTIONDLL would.
    struct ProgramActionHost {
        ProgramActionHost();
        FakeHost host;
    };

    ProgramActionHost m_actionHost;
    QTemporaryDir m_folder;
    OwnProfile m_profile{m_folder};
    QString m_tuneware;
    corvsim::Simulator m_sim{corvsim::SimulatorConfig::Demo()};
    ScriptedPrompts m_prompts;
    ScriptedPrompts::Scope m_scope{m_prompts};
    CommDriverBinding m_driver{m_folder.path()};
    CCorvDoc m_doc{BinDir()};
    MessageReceiver m_queue{[this](const PostedMessage& m) { m_doc.HandleFrameMessage(m); }};
    QWidget m_window;
    std::unique_ptr<PagesBinding> m_binding;
    std::unique_ptr<BoardBinding> m_boards;
    uint32_t m_now = 0;
};

}  // namespace bench
