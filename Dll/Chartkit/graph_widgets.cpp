// Page and graph windows.

#include "graph_widgets.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <cmath>

namespace ck {

// With this attribute Qt does not clear the window before a paint, so paintEvent has to fill the
// whole exposed rectangle itself.
PageWidget::PageWidget(CkPage* page, QWidget* parent) : QWidget(parent), m_page(page) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Does nothing after Detach.
PageWidget::~PageWidget() {
    // A host that destroys the page window takes the page with it, objects and all.
    if (m_page != nullptr) {
        CkPage* page = m_page;
        // Both links are cut before the deletion, so code reached from CkDeletePage finds no
        // window on the page and this window no longer refers to it.
        m_page = nullptr;
        page->window = nullptr;
        // The page is deleted by number with its own context current; the caller's context is put
        // back afterwards.
        RTContext* saved = CkCurrent();
        if (page->context != nullptr) {
            CkMakeCurrent(page->context);
        }
        CkDeletePage(page->number);
        CkMakeCurrent(saved);
    }
}

// Turns each graph's placement fractions into pixels, rounded to the nearest: 0.25 of a width of
// 801 is 200.25, so 200.
void PageWidget::LayoutGraphs() {
    if (m_page == nullptr) {
        return;
    }
    for (auto& graph : m_page->graphs) {
        if (graph && graph->window) {
            const QRectF& f = graph->placement;
            const QRect geometry(static_cast<int>(std::lround(f.left() * width())),
                                 static_cast<int>(std::lround(f.top() * height())),
                                 static_cast<int>(std::lround(f.width() * width())),
                                 static_cast<int>(std::lround(f.height() * height())));
            graph->window->setGeometry(geometry);
            // Set here as well as in GraphWidget::resizeEvent, because Qt holds back the resize
            // event of a hidden window; UpdatePlot needs the new size first.
            graph->size = geometry.size();
            UpdatePlot(graph.get());
        }
    }
}

void PageWidget::paintEvent(QPaintEvent* event) {
    if (m_page != nullptr && m_page->built == 0 && m_page->build != nullptr) {
        // Marked before the call, so a paint that arrives while the page is being built does not
        // build it again. The layout follows because the build may add graphs.
        m_page->built = 1;
        m_page->build(m_page);
        LayoutGraphs();
    }
    QPainter painter(this);
    painter.fillRect(event->rect(), CkQColor(m_page != nullptr ? m_page->background : kCkWhite));
}

void PageWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutGraphs();
}

GraphWidget::GraphWidget(CkGraph* graph, QWidget* parent) : QWidget(parent), m_graph(graph) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

// As with the page, the links are cut before the graph is deleted, and a detached window deletes
// nothing.
GraphWidget::~GraphWidget() {
    if (m_graph != nullptr) {
        CkGraph* graph = m_graph;
        m_graph = nullptr;
        graph->window = nullptr;
        CkDeleteGraph(graph);
    }
}

void GraphWidget::paintEvent(QPaintEvent* event) {
    if (m_graph == nullptr) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Cleared before painting, so an area marked dirty during the paint is not lost.
    m_graph->dirty = QRegion();
    CkPaintGraph(m_graph, painter, event->region());
}

void GraphWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_graph != nullptr) {
        m_graph->size = size();
        UpdatePlot(m_graph);
    }
}

// Packs the point as y in the high part and x in the low 16 bits: (300, 20) gives 20 * 65536 + 300
// = 1311020. The mask keeps a negative x, as in a drag past the left edge, from overwriting y. The
// last mouse position is stored first, so the window procedure can already ask for it.
void GraphWidget::Send(int message, QPoint point) {
    if (m_graph == nullptr) {
        return;
    }
    CkSetLastMouse(m_graph, point);
    const std::intptr_t lParam = (static_cast<std::intptr_t>(point.y()) << 16) | (point.x() & 0xFFFF);
    CkSendGraphMessage(m_graph, message, 0, lParam);
}

// Any button other than the right one, the middle one included, is sent as the left.
void GraphWidget::mousePressEvent(QMouseEvent* event) {
    Send(event->button() == Qt::RightButton ? kCkMsgRightDown : kCkMsgLeftDown, event->position().toPoint());
}
void GraphWidget::mouseReleaseEvent(QMouseEvent* event) {
    Send(event->button() == Qt::RightButton ? kCkMsgRightUp : kCkMsgLeftUp, event->position().toPoint());
}
// Qt delivers the second press of a double click here instead of to mousePressEvent, so the graph
// gets no second button-down message, only this one, whichever button it was.
void GraphWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    Send(kCkMsgLeftDouble, event->position().toPoint());
}
void GraphWidget::mouseMoveEvent(QMouseEvent* event) {
    Send(kCkMsgMouseMove, event->position().toPoint());
}

}  // namespace ck
