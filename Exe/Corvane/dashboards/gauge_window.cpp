// The shared behaviour of the board windows: placement, sizing at a fixed aspect ratio, the
// centred page, dragging by the graph, the gauge menu, the focus policy and closing.

#include "dashboards/gauge_window.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "Platform/WindowFrame.h"
#include "dashboards/board.h"
#include "dashboards/dashboards_texts.h"
#include "dashboards/gauge_library.h"
#include "dashboards/gauge_placement.h"
#include "machine/machine.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace {

QRect Desktop(const QWidget& window) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

bool IsZero(const BoardRect& rect) {
    return rect == BoardRect{};
}

}  // namespace

CCorvGaugeWindow::CCorvGaugeWindow(CCorvBoard& board, int element, const DEVBOARD& definition,
                                   QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowDoesNotAcceptFocus | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      m_board(&board),
      m_element(element),
      m_language(board.LanguageIndex()),
      m_definition(definition),
      m_givenRect(definition.rect) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

CCorvGaugeWindow::~CCorvGaugeWindow() {
    KillPage();
    if (m_board != nullptr) {
        CCorvBoard* board = m_board;
        m_board = nullptr;
        board->RemoveElement(m_element);
    }
}

QString CCorvGaugeWindow::TextOf(const QStringList& texts, int language) {
    if (language >= 0 && language < texts.size()) return texts[language];
    return texts.isEmpty() ? QString() : texts.front();
}

QString CCorvGaugeWindow::GaugeName() const {
    return TextOf(m_definition.names, m_language);
}

uint32_t CCorvGaugeWindow::PageColour() const {
    return 0xD0D0D0;
}

bool CCorvGaugeWindow::Initialise() {
    const QSize client = InitialClientSize();
    resize(client);
    m_aspect = client.width() > 0 ? static_cast<double>(client.height()) / client.width() : 1.0;
    SetTitle(m_board->Machine().GetName());
    if (!PrepareGauge() || !CreatePage()) return false;
    PlaceFromRects(m_board->StoredBlockFit());
    m_initialSize = client;
    m_lastGeometry = geometry();
    m_positioned = true;
    StoreWindowRect();
    m_placedFrame = frameGeometry();
    return true;
}

DEVBOARD CCorvGaugeWindow::SavedDefinition() const {
    DEVBOARD saved = m_definition;
    if (UntouchedByUser()) saved.rect = m_givenRect;
    return saved;
}

bool CCorvGaugeWindow::UntouchedByUser() const {
    return m_placedFrame && *m_placedFrame == frameGeometry();
}

void CCorvGaugeWindow::AdoptDefinition(const DEVBOARD& definition) {
    m_definition = definition;
    m_givenRect = definition.rect;
    m_placedFrame = frameGeometry();
}

void CCorvGaugeWindow::PlaceFromRects(QPoint blockFit) {
    const BoardRect& r = m_definition.rect;
    if (IsZero(r)) {
        move(m_board->GetCascadePosition(*this));
        return;
    }
    const QWidget* main = m_board->Host().MainWindow();
    const QPoint corner = main != nullptr ? main->frameGeometry().topLeft() : QPoint();
    const QRect wanted(QPoint(corner.x() + r.left + blockFit.x(), corner.y() + r.top + blockFit.y()),
                       QSize(r.right - r.left, r.bottom - r.top));
    QRect placed = FitIntoDesktop(wanted, Desktop(*this));
    // The stored place holds the whole window, frame and all. Without a frame the window keeps
    // the gauge's ratio: a stored size that does not fit it is brought to it. A framed window
    // takes the place as it stands, and its page keeps the ratio inside the client.
    const QSize frame = FrameSize(*this);
    QRect corrected = frame.isEmpty() ? KeepAspect(SizingEdge::Right,
                                                   QRect(placed.topLeft(), placed.size().expandedTo({1, 1})),
                                                   frame, m_aspect)
                                      : placed;
    // A place that another gauge already holds (two machines on one TuneWare, or a gauge grown to
    // its ratio) gives way to a free one, when the desktop has one.
    if (m_board->CoversPlacedGauge(corrected, *this)) {
        const QSize size = corrected.size() + (frame.isEmpty() ? kFrameAllowance : QSize());
        if (const std::optional<QPoint> free = m_board->GiveWay(corrected, size, *this)) {
            corrected.moveTopLeft(*free);
            placed.moveTopLeft(*free);
        }
    }
    SetFrameGeometry(*this, corrected);
    // Before the window manager has framed the window its frame is not known: the frame takes
    // the place once it is.
    if (frame.isEmpty()) m_pendingFrame = placed;
}

void CCorvGaugeWindow::FitPendingFrame() {
    if (!m_pendingFrame || m_board == nullptr) return;
    const QSize frame = FrameSize(*this);
    if (frame.isEmpty()) return;
    // The frame takes the place itself, so that the gauges stand as the board lays them out: a
    // client grown to its ratio under a title bar would cover the gauge below. The page keeps
    // its ratio inside the client.
    const QRect wanted = *m_pendingFrame;
    m_pendingFrame.reset();
    m_correcting = true;
    SetFrameGeometry(*this, wanted);
    m_correcting = false;
    m_lastGeometry = geometry();
    StoreWindowRect();
    // The first frame completes the program's placement.
    m_placedFrame = frameGeometry();
}

bool CCorvGaugeWindow::CreatePage() {
    m_page = CreateGaugePage(this, PageColour(), &CCorvGaugeWindow::BuildThunk, this);
    if (m_page == nullptr) return false;
    PlacePage();
    if (m_page->window != nullptr) {
        m_page->window->installEventFilter(this);
        m_page->window->show();
    }
    return true;
}

void CCorvGaugeWindow::BuildThunk(CkPage* page) {
    auto* window = static_cast<CCorvGaugeWindow*>(page->user);
    if (window == nullptr || window->m_page != page) return;
    KpMakeContextCurrent();
    window->BuildGraphs(*page);
}

void CCorvGaugeWindow::BuildPage() {
    if (m_page == nullptr || m_page->built != 0) return;
    m_page->built = 1;
    BuildThunk(m_page);
    // The page lays its graphs out when it is resized.
    if (m_page->window != nullptr) {
        const QSize size = m_page->window->size();
        m_page->window->resize(size + QSize(1, 0));
        m_page->window->resize(size);
    }
}

void CCorvGaugeWindow::KillPage() {
    if (m_page == nullptr) return;
    CkPage* page = m_page;
    m_page = nullptr;
    for (int slot = 0; slot < kCkGraphsPerPage; ++slot) {
        if (CkGraph* graph = CkGraphOfPage(page, slot)) UnregisterGraphHandler(graph);
    }
    KillGaugePage(page);
}

void CCorvGaugeWindow::RebuildPage() {
    KillPage();
    CreatePage();
}

bool CCorvGaugeWindow::Rebuild() {
    const bool untouched = UntouchedByUser();
    KillPage();
    m_positioned = false;
    m_menuPoint.reset();
    m_pendingFrame.reset();
    const QSize client = InitialClientSize();
    m_correcting = true;
    resize(client);
    m_correcting = false;
    m_initialSize = client;
    m_aspect = client.width() > 0 ? static_cast<double>(client.height()) / client.width() : 1.0;
    SetTitle(m_board->Machine().GetName());
    if (!PrepareGauge() || !CreatePage()) return false;
    if (!IsZero(m_definition.rect)) PlaceFromRects({});
    m_lastGeometry = geometry();
    m_positioned = true;
    StoreWindowRect();
    // A place the user chose stays the user's, also when the rebuild put the window back on it.
    if (untouched)
        m_placedFrame = frameGeometry();
    else
        m_placedFrame.reset();
    m_board->Host().FocusMainWindow();
    return true;
}

void CCorvGaugeWindow::End() {
    if (m_board == nullptr) return;
    hide();
    KillPage();
    ReleaseGauge();
    CCorvBoard* board = m_board;
    m_board = nullptr;
    board->RemoveElement(m_element);
    deleteLater();
}

void CCorvGaugeWindow::PlacePage() {
    if (m_page == nullptr || m_page->window == nullptr) return;
    const QRect place = CentredPage(size(), m_aspect);
    if (m_page->built != 0) FitGraphs(*m_page, place.size());
    m_page->window->setGeometry(place);
}

void CCorvGaugeWindow::AttachGraph(CkGraph* graph) {
    if (graph != nullptr && graph->window != nullptr) graph->window->installEventFilter(this);
}

void CCorvGaugeWindow::SetTitle(const QString& machineName) {
    setWindowTitle(machineName + QStringLiteral("::") + GaugeName());
}

void CCorvGaugeWindow::StoreWindowRect() {
    if (!m_positioned || m_board == nullptr) return;
    const QWidget* main = m_board->Host().MainWindow();
    const QPoint corner = main != nullptr ? main->frameGeometry().topLeft() : QPoint();
    const QRect frame = frameGeometry();
    m_definition.rect = {frame.left() - corner.x(), frame.top() - corner.y(),
                         frame.left() + frame.width() - corner.x(),
                         frame.top() + frame.height() - corner.y()};
}

void CCorvGaugeWindow::ResetPosition() {
    if (m_board == nullptr) return;
    const QPoint target = m_board->MachinePosition();
    m_pendingFrame.reset();
    m_resetTarget = target;
    m_correcting = true;
    move(target);
    resize(m_initialSize);
    m_correcting = false;
    m_lastGeometry = geometry();
    m_definition.rect = {};
    m_placedFrame.reset();
}

void CCorvGaugeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitPendingFrame();
}

void CCorvGaugeWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitPendingFrame();
    if (m_positioned && !m_correcting && !m_resetTarget) {
        // The window manager has already resized: the size is corrected afterwards, keeping the
        // edges that did not move.
        const QRect now = geometry();
        const QRect before = m_lastGeometry;
        const bool leftMoved = now.left() != before.left();
        const bool topMoved = now.top() != before.top();
        const bool widthChanged = now.width() != before.width();
        const bool heightChanged = now.height() != before.height();
        std::optional<SizingEdge> edge;
        if (widthChanged && heightChanged) {
            edge = topMoved ? (leftMoved ? SizingEdge::TopLeft : SizingEdge::TopRight)
                            : (leftMoved ? SizingEdge::BottomLeft : SizingEdge::BottomRight);
        } else if (widthChanged) {
            edge = leftMoved ? SizingEdge::Left : SizingEdge::Right;
        } else if (heightChanged) {
            edge = topMoved ? SizingEdge::Top : SizingEdge::Bottom;
        }
        if (edge) {
            const QSize frame = FrameSize(*this);
            const QRect corrected = KeepAspect(*edge, frameGeometry(), frame, m_aspect);
            if (corrected != frameGeometry()) {
                m_correcting = true;
                move(corrected.topLeft());
                resize(corrected.size() - frame);
                m_correcting = false;
            }
        }
    }
    m_lastGeometry = geometry();
    PlacePage();
    if (!m_resetTarget) StoreWindowRect();
}

void CCorvGaugeWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager frames the window after it is mapped, and the frame is known from the
    // move of the client into it (Qt measures it from the frame window where the manager does
    // not publish its extents).
    FitPendingFrame();
    if (m_resetTarget) {
        // The moves of the reset, which the window system may report late, must not bring the
        // forgotten place back; a move elsewhere is the user's again.
        m_lastGeometry = geometry();
        if (frameGeometry().topLeft() == *m_resetTarget) return;
        m_resetTarget.reset();
    }
    if (!m_correcting) m_lastGeometry = geometry();
    StoreWindowRect();
}

void CCorvGaugeWindow::AskToClose() {
    if (m_board == nullptr) return;
    QPointer<CCorvGaugeWindow> self(this);
    const Answer answer =
        ShowBox(LoadResString(BoardText::DeleteGraph), Box::YesNo | Box::IconQuestion | Box::DefaultSecond);
    // Ticks ran under the question: the board may have ended the window meanwhile.
    if (!self || self->m_board == nullptr || answer != Answer::Yes) return;
    self->m_board->CloseElement(self->m_element);
}

void CCorvGaugeWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    AskToClose();
}

void CCorvGaugeWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        AskToClose();
        return;
    }
    // Enter does nothing.
    event->accept();
}

void CCorvGaugeWindow::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (m_board != nullptr) m_board->Host().FocusMainWindow();
}

bool CCorvGaugeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (m_board == nullptr) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            m_captured = true;
            m_rightPressed = mouse->button() == Qt::RightButton;
            if (mouse->button() == Qt::LeftButton) {
                m_dragging = true;
                m_resetTarget.reset();
                m_dragPoint = mouse->globalPosition().toPoint();
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (m_captured && m_dragging) {
                const QPoint point = mouse->globalPosition().toPoint();
                move(pos() + (point - m_dragPoint));
                m_dragPoint = point;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            m_captured = false;
            m_dragging = false;
            m_board->Host().FocusMainWindow();
            break;
        }
        case QEvent::ContextMenu: {
            // The right click is the platform's request for a menu, which X11 sends at the press:
            // the menu opens while the button still holds the pointer, so a window manager that
            // gives the focus to the window under the pointer cannot take it away and close the
            // menu. It counts only for a press on the gauge itself (a button of a scope's graph
            // passes its request up unanswered), and once, as it climbs from a graph to its page.
            // The menu takes the pointer, so the releases go to it: a drag under way ends here, or
            // the window would follow the free pointer once the menu closes.
            auto* request = static_cast<QContextMenuEvent*>(event);
            if (request->reason() != QContextMenuEvent::Mouse || !m_rightPressed) break;
            m_rightPressed = false;
            m_captured = false;
            m_dragging = false;
            m_menuPoint = request->globalPos();
            m_board->RequestGaugeMenu(m_element);
            request->accept();
            return true;
        }
        case QEvent::MouseButtonDblClick:
            m_board->Host().FocusMainWindow();
            break;
        case QEvent::Paint:
            // A page paints only once its window is exposed: from then on the window follows
            // whether it can be seen.
            if (!m_screenWatched) {
                m_screenWatched = true;
                m_onScreen.Watch(*this);
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}
