// Start-up and end of the program.
#include "shell/corvane_app.h"

#include "Platform/Module.h"
#include "Platform/Profile.h"
#include "Platform/QtPrompts.h"
#include "Platform/StringTable.h"
#include "dashboards/gauge_library.h"
#include "shell/document.h"
#include "shell/language.h"
#include "shell/main_frame.h"
#include "shell/paint_pacer.h"
#include "shell/shell_texts.h"
#include "shell/version.h"

#include <QScreen>

CCorvaneApp::CCorvaneApp(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("Halver"));
    setApplicationName(QStringLiteral("Corvane"));
}

CCorvaneApp::~CCorvaneApp() {
    if (m_pacer) removeEventFilter(m_pacer.get());
    m_frame.reset();
    m_document.reset();
    SetPrompts(nullptr);
}

namespace {

/// A desktop this wide keeps a column beside the main window for the dashboards' gauges, which
/// would otherwise stand over the pages.
constexpr int kWideDesktop = 1280;
constexpr int kDashboardColumn = 430;

}  // namespace

void CCorvaneApp::ShowFrame() {
    const QScreen* screen = primaryScreen();
    const QRect desktop = screen != nullptr ? screen->availableGeometry() : QRect();
    if (desktop.width() >= kWideDesktop) {
        m_frame->PlaceByFrame(
            QRect(desktop.topLeft(), QSize(desktop.width() - kDashboardColumn, desktop.height())));
        m_frame->show();
        return;
    }
    // Without a window manager a window is not maximised: give it the whole screen then.
    if (!desktop.isEmpty()) m_frame->setGeometry(desktop);
    m_frame->showMaximized();
}

bool CCorvaneApp::InitInstance() {
    m_prompts = std::make_unique<QtPrompts>(ShellText::ApplicationTitle());
    SetPrompts(m_prompts.get());
    m_pacer = std::make_unique<PaintPacer>();
    installEventFilter(m_pacer.get());
    const int language = ChooseLanguage(Module::ProgramFolder(), m_translator);
    if (language == kFrenchLanguage) InstallToolkitCatalogue(m_toolkitTranslator);
    if (!KpCheckChartkitVersion()) return false;

    m_document = std::make_unique<CCorvDoc>(Module::ProgramFolder());
    m_document->SetProgramLanguage(language);
    m_frame = std::make_unique<CMainFrame>(*m_document);
    if (!m_document->OnNewDocument()) return false;

    ShowFrame();
    m_frame->setAcceptDrops(true);
    m_document->ShowPortStatus();
    return true;
}
