// The main window: panes, status bar, menus, tick thread and driver.
#include "shell/main_frame.h"

#include "machine/menus/tuneware_dialogs_qt.h"
#include "machine/windows/machine_window_parts.h"
#include "pages/page_style.h"
#include "pages/tab_view.h"
#include "shell/preferences.h"

#include "Platform/Module.h"
#include "Platform/PostedMessages.h"
#include "Platform/Profile.h"
#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "Platform/WindowFrame.h"
#include "dashboards/colour_picker.h"
#include "dashboards/editors/gauge_editors.h"
#include "dashboards/gauge_library.h"
#include "scopes/scope_editors.h"
#include "scopes/scope_windows.h"
#include "shell/about_dialog.h"
#include "shell/board_binding.h"
#include "shell/document.h"
#include "shell/frame_messages.h"
#include "shell/idle_message.h"
#include "shell/language.h"
#include "shell/lock_indicators.h"
#include "shell/pages_binding.h"
#include "shell/port_dialog.h"
#include "shell/shell_texts.h"

#include <sys/resource.h>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>

#include <QStatusBar>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
constexpr const char* kPortKey = "PortTrans";
// "Above normal": a little ahead of the ordinary programs.
constexpr int kAboveNormalNice = -5;
}  // namespace

CMainFrame::CMainFrame(CCorvDoc& document) : m_document(document), m_driver(Module::ProgramFolder()) {
    setWindowTitle(ShellText::ApplicationTitle());
    m_queue = new MessageReceiver(
        [this](const PostedMessage& message) {
            if (message.message == WM_CLOSE) {
                close();
                return;
            }
            m_document.HandleFrameMessage(message);
        },
        this);
    m_tunewareDialogs = std::make_unique<QtTunewareDialogs>(this);
    SetTunewareDialogs(m_tunewareDialogs.get());
    CreateMenus();
    CreateStatusBar();
    m_driver.SetPort(PortTypeFromProfile(Profile::GetInt(kSettingsSection, kPortKey, 0)));
    RaiseProcessPriority();
    StartTickThread();
    m_driver.OpenDriver();
    OnCreateClient();
    m_document.Attach(&m_driver, m_queue, m_views.get());
    // Every machine gets its windows and its tuning store, whose questions this frame parents,
    // its dashboard and its teeth-test board.
    m_document.SetPartsMaker([this](CCorvMac& machine) {
        MachineParts parts = MakeMachineWindowParts(machine, this);
        if (m_boards) m_boards->AddParts(machine, parts);
        return parts;
    });
}

CMainFrame::~CMainFrame() {
    OnDestroy();
    SetTunewareDialogs(nullptr);
    // The document outlives the frame: it must not reach its driver, queue or views any more.
    m_document.Attach(nullptr, nullptr, nullptr);
    m_document.SetPartsMaker(nullptr);
}

void CMainFrame::CreateMenus() {
    QMenu* file = menuBar()->addMenu(LoadResString(ShellText::MenuFile));
    file->addAction(LoadResString(ShellText::MenuExit), this, &QWidget::close);
    QMenu* preferences = menuBar()->addMenu(LoadResString(ShellText::MenuPreferences));
    CorvPreferences::Hooks hooks;
    hooks.choosePort = [this] {
        if (const std::optional<PortType> port = CCorvPortDialog::Ask(m_driver.Port(), this))
            ChangePort(*port);
    };
    hooks.chooseColour = [this](int colour) -> std::optional<int> {
        auto chosen = static_cast<uint32_t>(colour);
        if (!PickColour(chosen, this)) return std::nullopt;
        return static_cast<int>(chosen);
    };
    hooks.applyColours = [this](int engine, int modification) { ApplyCursorColours(engine, modification); };
    m_preferences = std::make_unique<CorvPreferences>(m_document, std::move(hooks));
    m_preferences->FillMenu(*preferences);
    QMenu* help = menuBar()->addMenu(LoadResString(ShellText::MenuHelp));
    help->addAction(LoadResString(ShellText::MenuAbout), this, &CMainFrame::ShowAbout);
}

void CMainFrame::CreateStatusBar() {
    // The message pane, then the caps-lock, num-lock and scroll-lock panes at the right.
    KeepIdleMessage(*statusBar(), LoadResString(ShellText::Ready));
    new LockIndicators(*statusBar(), &ReadLockKeys);
}

void CMainFrame::RaiseProcessPriority() {
    errno = 0;
    if (setpriority(PRIO_PROCESS, 0, kAboveNormalNice) == 0) return;
    // Ordinary users may not raise their priority: the program then runs at the normal one.
    if (errno == EACCES || errno == EPERM) return;
    ShowBox(LoadResString(ShellText::PriorityError) + u'\n' + QString::fromLocal8Bit(std::strerror(errno)),
            Box::IconInformation);
}

void CMainFrame::StartTickThread() {
    MessageReceiver* queue = m_queue;
    const bool started = m_ticks.Start(
        [queue](uint32_t tickTime) { queue->Post(UM_TICK, 0, static_cast<intptr_t>(tickTime)); });
    if (!started) ShowBox(LoadResString(ShellText::NoTimer), Box::IconError);
}

void CMainFrame::OnCreateClient() {
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    auto pages = std::make_unique<PagesBinding>(m_document, *m_queue, this);
    m_pages = pages.get();
    m_pages->SetRootMenu([this] { m_preferences->TrackRootMenu(); });
    m_views = std::move(pages);
    m_splitter->addWidget(m_views->TreeWidget());
    m_splitter->addWidget(m_views->TabWidget());
    m_views->TreeWidget()->setMinimumSize(kPaneHeight, kPaneHeight);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    const int charWidth = m_views->TreeWidget()->fontMetrics().averageCharWidth();
    m_splitter->setSizes({std::max(kTreeWidth, kTreeWidth * charWidth / kDesignCharWidth), kPaneHeight * 8});
    setCentralWidget(m_splitter);
    m_boards = std::make_unique<BoardBinding>(m_document, *m_queue, this, m_views->TabWidget());
    m_scopeWindows = std::make_unique<ScopeWindows>();
    m_boards->SetScopeWindows(m_scopeWindows.get());
    m_gaugeEditors = std::make_unique<BoardGaugeEditors>();
    RegisterScopeEditors(*m_gaugeEditors);
    m_boards->SetEditors(m_gaugeEditors.get());
}

void CMainFrame::ChangePort(PortType port) {
    m_driver.ChangePort(port);
    m_document.ShowPortStatus();
    m_document.RestartJoin();
}

void CMainFrame::ApplyCursorColours(int engine, int modification) {
    if (m_pages == nullptr) return;
    CCorvView* view = m_pages->Pages().View();
    if (view == nullptr) return;
    view->SetEngineCursorColour(PageStyle::FromColorRef(engine));
    view->SetCursorColour(PageStyle::FromColorRef(modification));
    view->LayoutCurrentPage(true);
}

void CMainFrame::OnCommunicationPort() {
    if (!m_document.MayChangePort()) {
        ShowBox(LoadResString(ShellText::PortChangeRefused), Box::IconError);
        return;
    }
    if (const std::optional<PortType> port = CCorvPortDialog::Ask(m_driver.Port(), this)) ChangePort(*port);
}

void CMainFrame::ShowAbout() {
    CAboutDlg about(m_document.GetWebSite(),
                    QDir(m_document.GetStartDir()).filePath(QLatin1String(CCorvView::kLogoFile)), this);
    about.exec();
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && m_views) m_views->SetActive(isActiveWindow());
}

void CMainFrame::PlaceByFrame(const QRect& frame) {
    // Moved by its frame's corner, the window keeps that corner when the window manager frames
    // it, and its client moves into the frame: that move tells the frame.
    move(frame.topLeft());
    resize(frame.size());
    m_pendingFrame = frame;
    FitPendingFrame();
}

void CMainFrame::FitPendingFrame() {
    // The window manager frames the window after its first map: a client over the whole
    // rectangle would push the frame past the desktop and into the gauges' column.
    if (!m_pendingFrame || FrameSize(*this).isEmpty()) return;
    const QRect frame = *m_pendingFrame;
    m_pendingFrame.reset();
    SetFrameGeometry(*this, frame);
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitPendingFrame();
    if (m_boards) m_boards->OnFrameMoved();
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitPendingFrame();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Unsaved tunings are offered for storing first; keeping one open keeps the program running.
    if (!m_shutDown && !m_document.CloseTunewaresBeforeExit()) {
        event->ignore();
        return;
    }
    OnDestroy();
    event->accept();
}

void CMainFrame::OnDestroy() {
    if (m_shutDown) return;
    m_shutDown = true;
    // The machines go first, and their boards' gauge windows with them, while the frame that
    // parents those windows and the bindings their boards call still stand.
    m_document.OnCloseDocument();
    // No tick may come while the driver closes.
    m_ticks.Stop();
    m_driver.CloseDriver();
    Profile::SetInt(kSettingsSection, kPortKey, static_cast<int>(m_driver.Port()));
    // No gauge is left to draw: the gauge library lets go of what it holds, once.
    KpReleaseResources();
}
