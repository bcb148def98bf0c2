// Pages 1..60 of the current context and their graphs.

#include "graph_widgets.h"

#include <algorithm>

namespace {

// Together with the 4 added on the way back this makes 64, which vanishes under the slot mask as
// long as kCkGraphsPerPage is a power of two that divides 64.
constexpr int kGraphIdBase = 60;
constexpr QSize kDefaultPageSize{640, 480};

// Null when the window is already gone or is not a PageWidget, so callers test the result and not
// `page->window`.
ck::PageWidget* PageWindow(const CkPage* page) {
    return dynamic_cast<ck::PageWidget*>(page->window.data());
}

}  // namespace

namespace ck {

namespace {

// The plot is stored before the objects hear of it, as PlotChanged is handed the graph and can
// read the new plot from there.
void ApplyPlot(CkGraph* graph, const QRect& plot) {
    graph->plot = plot;
    for (auto& object : graph->objects) {
        if (object) {
            object->PlotChanged(*graph);
        }
    }
}

/// Whether the objects of the graph that know their foot, laid out on its present plot, all stay
/// above row `limit`; false when none knows it.
bool StaysAbove(const CkGraph& graph, int limit) {
    bool known = false;
    for (const auto& object : graph.objects) {
        if (!object) continue;
        const std::optional<int> foot = object->Foot(graph);
        if (!foot) continue;
        if (*foot > limit) return false;
        known = true;
    }
    return known;
}

// The plot's right and bottom edges are the last pixel inside it.
QRect PlotOf(int left, int top, int right, int bottom) {
    // Exclusive edges become inclusive ones: 10 to 110 covers pixels 10 to 109, a width of 100.
    // The max keeps at least one pixel when the edges meet or cross.
    return QRect(QPoint(left, top), QPoint(std::max(left, right - 1), std::max(top, bottom - 1)));
}

}  // namespace

// Works out the plot from the size, the fractions and the two least margins, and tells the objects
// only when it changed. PaintGraph calls it on every paint, so the usual case has to be cheap.
void UpdatePlot(CkGraph* graph) {
    const QSize size = graph->window ? graph->window->size() : graph->size;
    graph->size = size;
    const QRectF& f = graph->plotFraction;
    // Edges are fractions of the graph's size, cut to whole pixels: 0.125 to 0.875 of 640 gives 80
    // and 560.
    const int left = static_cast<int>(f.left() * size.width());
    const int right = static_cast<int>(f.right() * size.width());
    const int full = static_cast<int>(f.bottom() * size.height());
    const int givenTop = static_cast<int>(f.top() * size.height());
    // Pushes the top down to the least top, but keeps it above the bottom: with a given top of 20
    // and a least top of 40, bottom 300 gives 40 and bottom 30 gives 29.
    const auto topOver = [&](int bottom) {
        return graph->plotLeastTop > givenTop ? std::min(graph->plotLeastTop, std::max(givenTop, bottom - 1))
                                              : givenTop;
    };
    int bottom = full;
    // The row the objects must stay above: height 400 with a least bottom of 50 gives 350. A plot
    // ending there or higher needs no lift.
    const int limit = size.height() - graph->plotLeastBottom;
    if (limit < full) {
        // All that the search depends on, apart from what the objects contain. While it is
        // unchanged the earlier result is used again; when contents change, CkRefitPlot has to
        // drop it.
        const CkGraph::PlotLift lift{size, f, graph->plotLeastTop, graph->plotLeastBottom,
                                     graph->objects.size()};
        if (lift == graph->plotLiftFor) {
            bottom = graph->plotLiftedBottom;
        } else {
            // The plot is lifted as little as its objects allow: from the whole height down to
            // the highest foot that keeps them all above the least bottom, which the foot at the
            // limit does by itself. The objects rise as the plot shrinks, so the search halves
            // the range.
            int fits = std::max(limit, givenTop + 1);
            // One past the full height, so that the full height itself can be found to fit. With
            // fits 350 and fails 381 the first try is 365; if it fits, the next is 373. When no
            // object knows its foot every try fails, and the plot ends at `fits` as it started.
            int fails = full + 1;
            while (fails - fits > 1) {
                const int tried = fits + (fails - fits) / 2;
                // Each try lays the real objects out, since their feet depend on the plot they
                // were last given.
                ApplyPlot(graph, PlotOf(left, topOver(tried), right, tried));
                (StaysAbove(*graph, limit - 1) ? fits : fails) = tried;
            }
            bottom = fits;
            graph->plotLiftFor = lift;
            graph->plotLiftedBottom = bottom;
        }
    }
    const QRect plot = PlotOf(left, topOver(bottom), right, bottom);
    // After a search `graph->plot` holds the last plot tried, which need not be the one chosen.
    // The comparison then lets ApplyPlot lay the objects out once more on the final plot.
    if (plot == graph->plot) {
        return;
    }
    ApplyPlot(graph, plot);
}

}  // namespace ck

// Number 0 asks for the first free page. The result is null when there is no context, the number
// is out of range or taken, or no page is free.
CkPage* CkCreatePage(RTContext* context, int number, QWidget* parent, const QString& name,
                     CkColour background) {
    if (context == nullptr) {
        return nullptr;
    }
    CkInitContext(context);
    if (number == 0) {
        // Stops at the first empty entry. If all are taken the number stays 0, and the range check
        // below turns it away.
        for (int n = 1; n <= kCkPageCount && number == 0; ++n) {
            number = context->pages[n] == nullptr ? n : 0;
        }
    }
    if (number < 1 || number > kCkPageCount || context->pages[number] != nullptr) {
        return nullptr;
    }
    auto* page = new CkPage;  // owned by the context's table until CkDeletePage
    page->number = number;
    page->context = context;
    page->name = name;
    page->background = background;
    auto* window = new ck::PageWidget(page, parent);
    window->setObjectName(name);
    window->resize(parent != nullptr ? parent->size() : kDefaultPageSize);
    page->window = window;
    context->pages[number] = page;
    ++context->pageCount;
    return page;
}

CkPage* CkPageByNumber(int number) {
    RTContext* context = CkCurrent();
    if (context == nullptr || number < 1 || number > kCkPageCount) {
        return nullptr;
    }
    return context->pages[number];
}

CkGraph* CkGraphOfPage(const CkPage* page, int slot) {
    if (page == nullptr || slot < 0 || slot >= kCkGraphsPerPage) {
        return nullptr;
    }
    return page->graphs[slot].get();
}

// Takes things down from the inside out: graphs first, while page and window still exist, then the
// table entry, the window and the page itself.
void CkDeletePage(int number) {
    CkPage* page = CkPageByNumber(number);
    if (page == nullptr) {
        return;
    }
    for (auto& graph : page->graphs) {
        if (graph) {
            CkDeleteGraph(graph.get());
        }
    }
    RTContext* context = page->context;
    context->pages[number] = nullptr;
    --context->pageCount;
    if (ck::PageWidget* window = PageWindow(page)) {
        window->Detach();
        delete window;
    }
    delete page;
}

void CkResizePage(CkPage* page, QSize size) {
    if (page != nullptr && page->window) {
        page->window->resize(size);
        if (ck::PageWidget* window = PageWindow(page)) {
            // Qt holds back the resize event of a hidden widget until it is shown, so the graphs
            // are laid out here directly.
            window->LayoutGraphs();
        }
    }
}

// A negative slot picks the first free one. Null is returned when the page is full or the
// requested slot is taken or out of range.
CkGraph* CkCreateGraph(CkPage* page, QRectF placement, int slot) {
    if (page == nullptr) {
        return nullptr;
    }
    if (slot < 0) {
        for (int s = 0; s < kCkGraphsPerPage && slot < 0; ++s) {
            slot = page->graphs[s] ? -1 : s;
        }
    }
    if (slot < 0 || slot >= kCkGraphsPerPage || page->graphs[slot]) {
        return nullptr;
    }
    auto graph = std::make_unique<CkGraph>();
    // Page and slot are packed into the id, and CkGraphById and CkDeleteGraph take them apart
    // again, so all three must change together.
    graph->id = page->number * kCkGraphsPerPage + slot + kGraphIdBase;
    graph->page = page;
    graph->placement = placement;
    graph->background = page->background;
    if (page->window) {
        auto* window = new ck::GraphWidget(graph.get(), page->window);
        graph->window = window;
        window->show();
    }
    // Taken before the move, which leaves `graph` empty while the stored object stays at the same
    // address.
    CkGraph* result = graph.get();
    page->graphs[slot] = std::move(graph);
    ++page->graphCount;
    if (ck::PageWidget* window = PageWindow(page)) {
        window->LayoutGraphs();
    } else {
        // Without a page widget no layout takes place, so the plot is set from the graph's own
        // stored size.
        ck::UpdatePlot(result);
    }
    return result;
}

// Destroys the graph, so the caller's pointer is dead afterwards. A graph without a page is left
// alone.
void CkDeleteGraph(CkGraph* graph) {
    if (graph == nullptr || graph->page == nullptr) {
        return;
    }
    CkPage* page = graph->page;
    // Objects go first, in id order, while the graph is still whole.
    for (int id = 1; id <= graph->objectCount; ++id) {
        CkDeleteObject(graph, id);
    }
    // Compared while the graph still has its id, which is set to 0 further down; the slot is
    // worked out before that for the same reason.
    if (page->selectedGraph == graph->id) {
        CkEndSelection(page);
        page->selectedGraph = 0;
    }
    if (auto* window = dynamic_cast<ck::GraphWidget*>(graph->window.data())) {
        window->Detach();
        delete window;
    }
    const int slot = (graph->id + 4) & (kCkGraphsPerPage - 1);
    graph->page = nullptr;
    graph->id = 0;
    --page->graphCount;
    page->graphs[slot].reset();
}

CkGraph* CkGraphOfWindow(const QWidget* window) {
    const auto* graphWindow = dynamic_cast<const ck::GraphWidget*>(window);
    return graphWindow != nullptr ? graphWindow->Graph() : nullptr;
}

// For slot 3 of page 2 with N graphs per page the id is 2N + 63. Adding 4 gives 2N + 64 + 3, the
// mask leaves 3, and the division gives page 2. Comparing with the stored id turns away numbers
// that merely land on an existing slot.
CkGraph* CkGraphById(int graphId) {
    const int slot = (graphId + 4) & (kCkGraphsPerPage - 1);
    const int number = (graphId - kGraphIdBase - slot) / kCkGraphsPerPage;
    CkGraph* graph = CkGraphOfPage(CkPageByNumber(number), slot);
    return graph != nullptr && graph->id == graphId ? graph : nullptr;
}

// Clears the shown flag and leaves `selectedGraph` to the caller, as CkDeleteGraph does on its
// next line.
void CkEndSelection(CkPage* page) {
    if (page != nullptr) {
        page->selectionShown = 0;
    }
}

void CkSetBackground(CkGraph* graph, CkColour colour) {
    if (graph != nullptr) {
        graph->background = colour;
        CkInvalidateAll(graph);
    }
}

// The plot stays where it is, so PlotChanged is not called; the new range takes effect as the
// objects repaint.
void CkSetWorld(CkGraph* graph, double x1, double x2, double y1, double y2) {
    if (graph != nullptr) {
        graph->x1 = x1;
        graph->x2 = x2;
        graph->y1 = y1;
        graph->y2 = y2;
        CkInvalidateAll(graph);
    }
}

void CkSetPlotArea(CkGraph* graph, QRectF fractions) {
    if (graph != nullptr) {
        graph->plotFraction = fractions;
        ck::UpdatePlot(graph);
        CkInvalidateAll(graph);
    }
}

void CkSetPlotLeastTop(CkGraph* graph, int deviceUnits) {
    if (graph != nullptr) {
        // A negative distance counts as 0.
        graph->plotLeastTop = std::max(0, deviceUnits);
        ck::UpdatePlot(graph);
        CkInvalidateAll(graph);
    }
}

void CkSetPlotLeastBottom(CkGraph* graph, int deviceUnits) {
    if (graph != nullptr) {
        graph->plotLeastBottom = std::max(0, deviceUnits);
        ck::UpdatePlot(graph);
        CkInvalidateAll(graph);
    }
}

void CkRefitPlot(CkGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    const QRect before = graph->plot;
    // The remembered lift does not see changes inside the objects, such as a different foot, so it
    // is dropped to force a new search. Repainting is needed only if the plot really moved.
    graph->plotLiftFor = {};
    ck::UpdatePlot(graph);
    if (graph->plot != before) {
        CkInvalidateAll(graph);
    }
}

// The window's size wins over the stored one, which UpdatePlot brings up to date and which serves
// graphs without a window.
QSize CkGraphSize(const CkGraph* graph) {
    if (graph == nullptr) {
        return {};
    }
    return graph->window ? graph->window->size() : graph->size;
}
