// A graph's object table, invalidation, painting from state and coordinates.

#include "graph_widgets.h"

#include <QImage>
#include <cmath>

namespace {

// Step for the graph's `capacity` number, which CkAddObject raises when the ids pass it; the
// vector itself is sized by `objectCount`.
constexpr int kTableGrowth = 20;
// Past this many rectangles the dirty record keeps only their bounding box.
constexpr int kDirtyRectsKept = 64;

// Bounds a coordinate before the cast, so that a world value far outside the plot still gives a
// usable int: 1e12 becomes 32000 and -1e12 becomes -20000. Values in between are cut toward zero,
// so 12.9 gives 12.
int ClampDevice(double v) {
    if (v > 32000.0) {
        return 32000;
    }
    if (v < -20000.0) {
        return -20000;
    }
    return static_cast<int>(v);
}

/// What an object covers on the screen: its rectangle, or the whole graph for an object that
/// has none (it paints wherever it likes, as an axis does).
QRect ObjectArea(const CkGraph* graph, const CkObject& object) {
    // A default QRect is not valid, so an object that was never given a rectangle takes the
    // whole-graph branch.
    return object.rect.isValid() ? object.rect : QRect(QPoint(0, 0), CkGraphSize(graph));
}

}  // namespace

// Font and tag are taken from the context that is current at construction; a later change of the
// context does not reach the object. Without a context the members keep their defaults.
CkObject::CkObject(int type_, int subtype_) : type(type_), subtype(subtype_) {
    if (RTContext* context = CkCurrent()) {
        font = context->font;
        tag = context->objectTag;
    }
}
CkObject::~CkObject() = default;
void CkObject::Paint(CkGraph&, QPainter&) {}
void CkObject::Release(CkGraph&) {}
bool CkObject::Hit(const CkGraph&, QPoint point) const {
    return visible && rect.contains(point);
}

// Ids count from 1 and sit at index id - 1. The result is null for an id out of range and also for
// a deleted object, whose slot stays in the table empty, so callers have one check for both.
CkObject* CkObjectById(const CkGraph* graph, int id) {
    if (graph == nullptr || id < 1 || id > static_cast<int>(graph->objects.size())) {
        return nullptr;
    }
    return graph->objects[static_cast<std::size_t>(id - 1)].get();
}

// Takes ownership and returns the new id, or 0 when there is no graph or no object. The object
// goes to the end of the table and so paints after those already there.
int CkAddObject(CkGraph* graph, std::unique_ptr<CkObject> object) {
    if (graph == nullptr || !object) {
        return 0;
    }
    // Deleting does not lower `objectCount`, so a new object gets a fresh id even when earlier
    // slots are empty: with ids 1 to 3 and 2 deleted, the next is 4.
    const int id = ++graph->objectCount;
    if (graph->objectCount > graph->capacity) {
        graph->capacity += kTableGrowth;
    }
    graph->objects.resize(static_cast<std::size_t>(graph->objectCount));
    object->id = id;
    // Kinds below 100 get an identifier for CkObjectOfIdentifier. One set beforehand is kept, and
    // 0 means that there is none.
    if (object->type < 100 && object->sequence == 0) {
        object->sequence = CkNextSequence();
    }
    graph->current = object.get();
    // The rectangle is copied, and `current` set, before the move below leaves `object` empty.
    const QRect rect = object->rect;
    graph->objects[static_cast<std::size_t>(id - 1)] = std::move(object);
    if (rect.isValid()) {
        CkInvalidate(graph, rect);
    } else {
        CkInvalidateAll(graph);
    }
    return id;
}

void CkDeleteObject(CkGraph* graph, int id) {
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr) {
        return;
    }
    // Release runs while the object is still in its slot and the graph still refers to it. The
    // area is also read from the object, so both steps must come before the reset at the end.
    object->Release(*graph);
    CkInvalidate(graph, ObjectArea(graph, *object));
    // `current` is a plain pointer into the table and would dangle after the reset.
    if (graph->current == object) {
        graph->current = nullptr;
    }
    if (graph->selected == id) {
        graph->selected = 0;
    }
    // The slot is emptied, not erased: erasing would shift later objects and change their ids.
    graph->objects[static_cast<std::size_t>(id - 1)].reset();
}

void CkShowObject(CkGraph* graph, int id, bool shown) {
    if (CkObject* object = CkObjectById(graph, id)) {
        object->visible = shown;
        // Hiding needs the repaint as much as showing does, since whatever lies beneath has to be
        // drawn again.
        CkInvalidate(graph, ObjectArea(graph, *object));
    }
}

void CkSetObjectRect(CkGraph* graph, int id, QRect rect) {
    if (CkObject* object = CkObjectById(graph, id)) {
        // Both places are invalidated: the old one to clear the object away, the new one to draw
        // it there.
        CkInvalidate(graph, object->rect);
        object->rect = rect;
        CkInvalidate(graph, rect);
    }
}

int CkObjectKind(const CkGraph* graph, int id) {
    const CkObject* object = CkObjectById(graph, id);
    return object != nullptr ? object->type : 0;
}

std::uint32_t CkObjectIdentifier(const CkGraph* graph, int id) {
    const CkObject* object = CkObjectById(graph, id);
    return object != nullptr ? object->sequence : 0;
}

// Searches the graphs of all pages of the current context and gives the first object with this
// identifier. `graphOut` may be null and is written only on a hit, so callers must not read it
// after a null result.
CkObject* CkObjectOfIdentifier(std::uint32_t identifier, CkGraph** graphOut) {
    RTContext* context = CkCurrent();
    if (context == nullptr || identifier == 0) {
        return nullptr;
    }
    for (CkPage* page : context->pages) {
        if (page == nullptr) {
            continue;
        }
        for (auto& graph : page->graphs) {
            if (!graph) {
                continue;
            }
            for (auto& object : graph->objects) {
                if (object && object->sequence == identifier) {
                    if (graphOut != nullptr) {
                        *graphOut = graph.get();
                    }
                    return object.get();
                }
            }
        }
    }
    return nullptr;
}

int CkHitTest(const CkGraph* graph, QPoint point) {
    if (graph == nullptr) {
        return 0;
    }
    // Runs from the highest id down because later entries paint over earlier ones: where objects 2
    // and 5 both contain the point, 5 is the answer. Axes and kinds from 100 up are passed over
    // and do not block what lies beneath them.
    for (int id = graph->objectCount; id >= 1; --id) {
        const CkObject* object = CkObjectById(graph, id);
        if (object != nullptr && object->type < 100 && object->type != kCkKindAxis &&
            object->Hit(*graph, point)) {
            return id;
        }
    }
    return 0;
}

namespace {

/// The invalidation itself; `layerToo` marks the static layer stale there as well.
void Invalidate(CkGraph* graph, const QRect& rect, bool layerToo) {
    if (graph == nullptr || rect.isEmpty()) {
        return;
    }
    graph->dirty += rect;
    // The 65th rectangle folds the region into its bounding box. That may repaint more than was
    // asked for, but not less.
    if (graph->dirty.rectCount() > kDirtyRectsKept) {
        graph->dirty = graph->dirty.boundingRect();
    }
    CkGraph::StaticLayer& layer = graph->staticLayer;
    // Without an image there is nothing to mark stale, as RefreshStaticLayer then builds the layer
    // whole.
    if (layerToo && layer.kept && !layer.image.isNull()) {
        layer.stale += rect;
        if (layer.stale.rectCount() > kDirtyRectsKept) {
            layer.stale = layer.stale.boundingRect();
        }
    }
    if (graph->window) {
        // update() only schedules a paint, so several invalidations in a row can end in one
        // repaint. A graph without a window just gathers its dirty region.
        graph->window->update(rect);
    }
}

/// The leading table entries that belong to the static layer: Chartkit's own kinds (and deleted
/// entries) up to the first gauge object.
int StaticObjects(const CkGraph& graph) {
    // The layer must be an unbroken run from the start of the table, or its objects would paint in
    // the wrong order. For own kind, deleted, gauge, own kind the count is 2, and the last entry
    // is painted live, above the gauge.
    int n = 0;
    for (const auto& object : graph.objects) {
        if (object && object->type >= kCkFirstGaugeKind) {
            break;
        }
        ++n;
    }
    return n;
}

/// Paints the table entries [first, last) that meet the area, each clipped to its rectangle.
void PaintObjects(CkGraph& graph, QPainter& painter, const QRegion& area, std::size_t first,
                  std::size_t last) {
    for (std::size_t i = first; i < last && i < graph.objects.size(); ++i) {
        CkObject* object = graph.objects[i].get();
        if (object == nullptr || !object->visible) {
            continue;
        }
        // An object without a rectangle cannot be tested against the area and is painted each
        // time, under the clip that the caller set.
        if (object->rect.isValid() && !area.intersects(object->rect)) {
            continue;
        }
        // Paint may rely on `graph.current` being the object at work; PaintGraph puts the former
        // value back at the end. The save and restore keep one object's pen, clip or transform
        // from reaching the next.
        graph.current = object;
        painter.save();
        // An object paints only inside its rectangle, so that repainting any part of the
        // graph from state gives the same pixels as a full repaint.
        if (object->rect.isValid()) {
            painter.setClipRect(object->rect, Qt::IntersectClip);
        }
        object->Paint(graph, painter);
        painter.restore();
    }
}

/// Brings the static layer up to date for a paint at `ratio`: whole when it has none of this
/// size and ratio or its leading objects changed, else where it went stale.
void RefreshStaticLayer(CkGraph& graph, qreal ratio, int objects) {
    CkGraph::StaticLayer& layer = graph.staticLayer;
    const QSize size = CkGraphSize(&graph);
    const QRect whole(QPoint(0, 0), size);
    // The image is measured in device pixels: a graph of 300 by 200 at ratio 1.5 needs 450 by 300.
    // A changed object count means that the boundary between layer and live objects has moved, so
    // the old picture no longer matches.
    if (layer.image.isNull() || layer.image.size() != size * ratio || layer.ratio != ratio ||
        layer.objects != objects) {
        layer.image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
        layer.image.setDevicePixelRatio(ratio);
        layer.ratio = ratio;
        layer.objects = objects;
        layer.stale = QRegion(whole);
    }
    // Stale is cleared before the painting starts, so an area invalidated while the objects paint
    // stays recorded for the next refresh.
    const QRegion stale = layer.stale.intersected(whole);
    layer.stale = QRegion();
    if (stale.isEmpty()) {
        return;
    }
    QPainter painter(&layer.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setClipRegion(stale);
    // Source mode replaces the pixels outright, including those of a new image, which QImage
    // leaves uninitialised. The clip holds the fill to the stale region although its bounding box
    // is passed.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(stale.boundingRect(), CkQColor(graph.background));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // While the layer is painted, `graph.painter` must name the layer's painter, or an object that
    // draws through it would miss the image.
    QPainter* savedPainter = graph.painter;
    graph.painter = &painter;
    PaintObjects(graph, painter, stale, 0, static_cast<std::size_t>(objects));
    graph.painter = savedPainter;
}

// The one paint path for window, printing and rendered images: background or layer, then the
// remaining objects, the cursor line and the flash. An empty region stands for the whole graph.
void PaintGraph(CkGraph* graph, QPainter& painter, const QRegion& region, bool printing, bool useLayer) {
    if (graph == nullptr) {
        return;
    }
    // The plot must match the present size before anything paints, since the objects and the
    // cursor line convert their coordinates through it.
    ck::UpdatePlot(graph);
    const QRect whole(QPoint(0, 0), CkGraphSize(graph));
    const QRegion area = region.isEmpty() ? QRegion(whole) : region;
    painter.save();
    painter.setClipRegion(area);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Kept so that a paint started from within another one leaves the outer painter, current
    // object and printing flag as they were.
    QPainter* savedPainter = graph->painter;
    CkObject* savedCurrent = graph->current;
    const bool savedPrinting = graph->printing;
    graph->printing = printing;
    std::size_t first = 0;
    // The layer holds objects painted with `printing` off, so a printing pass goes past it and
    // paints them again with the flag on.
    if (useLayer && graph->staticLayer.kept && !printing && graph->noDraw == 0) {
        const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
        const int objects = StaticObjects(*graph);
        RefreshStaticLayer(*graph, ratio, objects);
        const QImage& image = graph->staticLayer.image;
        // Source rectangles are in device pixels: at ratio 1.5 a part of 20 by 10 at (10, 4) reads
        // 30 by 15 from (15, 6).
        for (const QRect& r : area) {
            const QRectF part = r.intersected(whole);
            painter.drawImage(part, image, QRectF(part.topLeft() * ratio, part.size() * ratio));
        }
        // The objects in the layer are on the screen now, so painting goes on with the first gauge
        // object.
        first = static_cast<std::size_t>(objects);
    } else {
        // The whole graph under the clip: at a ratio of 1.25 or 1.5 a device pixel at the edge of
        // the clip lies partly outside the repainted area, and a fill of that area alone would
        // leave part of what was there before.
        painter.fillRect(whole, CkQColor(graph->background));
    }
    graph->painter = &painter;
    if (graph->noDraw == 0) {
        PaintObjects(*graph, painter, area, first, graph->objects.size());
    }
    // A position of -1e29 or lower stands for no cursor. The line is drawn here and is no part of
    // the layer, so moving it does not make the layer stale.
    if (graph->cursorPosition > -1e29) {
        painter.setPen(CkPenOf(graph->cursorColour, 1));
        if (graph->cursorVertical != 0) {
            const int x = CkWorldToDeviceX(graph, graph->cursorPosition);
            painter.drawLine(x, graph->plot.top(), x, graph->plot.bottom());
        } else {
            const int y = CkWorldToDeviceY(graph, graph->cursorPosition);
            painter.drawLine(graph->plot.left(), y, graph->plot.right(), y);
        }
    }
    if (!printing && !graph->flash.isEmpty()) {
        // XOR with white inverts each colour channel, 40 becoming 215, so the flash shows on any
        // background that is not mid-grey.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(graph->flash, Qt::white);
    }
    graph->painter = savedPainter;
    graph->current = savedCurrent;
    graph->printing = savedPrinting;
    painter.restore();
}

}  // namespace

void CkInvalidate(CkGraph* graph, const QRect& rect) {
    Invalidate(graph, rect, true);
}

// For changes to what is painted above the static layer. The layer keeps its picture there, so a
// change to one of its own objects has to go through CkInvalidate instead.
void CkInvalidateLive(CkGraph* graph, const QRect& rect) {
    Invalidate(graph, rect, false);
}

void CkInvalidateAll(CkGraph* graph) {
    if (graph != nullptr) {
        CkInvalidate(graph, QRect(QPoint(0, 0), CkGraphSize(graph)));
    }
}

void CkRedrawObject(CkGraph* graph, int id) {
    if (CkObject* object = CkObjectById(graph, id)) {
        CkInvalidate(graph, ObjectArea(graph, *object));
    }
}

// Any layer held so far is dropped, even when `keep` is already set; the next paint through
// CkPaintGraph builds it anew.
void CkKeepStaticLayer(CkGraph* graph, bool keep) {
    if (graph == nullptr) {
        return;
    }
    graph->staticLayer = CkGraph::StaticLayer{};
    graph->staticLayer.kept = keep;
}

void CkPaintGraph(CkGraph* graph, QPainter& painter, const QRegion& region, bool printing) {
    PaintGraph(graph, painter, region, printing, true);
}

// Paints every object straight into a new image. Going through the layer would resize it to this
// ratio and force the window's next paint to rebuild it.
QImage CkRenderGraph(CkGraph* graph, qreal pixelRatio) {
    const QSize size = CkGraphSize(graph);
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintGraph(graph, painter, QRegion(), false, false);
    return image;
}

void CkFlashRect(CkGraph* graph, QRect rect, int milliseconds) {
    if (graph == nullptr) {
        return;
    }
    graph->flash = rect;
    CkInvalidate(graph, rect);
    if (graph->window && graph->window->isVisible()) {
        // repaint() paints at once where update() would only schedule it, so the inverted
        // rectangle is on the screen before the wait begins.
        graph->window->repaint(rect);
    }
    CkWait(milliseconds);
    graph->flash = QRect();
    CkInvalidate(graph, rect);
}

std::intptr_t CkSendGraphMessage(CkGraph* graph, int message, std::intptr_t wParam, std::intptr_t lParam) {
    if (graph == nullptr || graph->proc == nullptr) {
        return 0;
    }
    return graph->proc(graph->window, message, wParam, lParam);
}

void CkSetGraphProc(CkGraph* graph, CkGraphProc proc) {
    if (graph != nullptr) {
        graph->proc = proc;
    }
}

QPoint CkLastMouse(const CkGraph* graph) {
    return graph != nullptr ? graph->lastMouse : QPoint();
}

// The page keeps a copy as well, which holds the latest position over any of its graphs.
void CkSetLastMouse(CkGraph* graph, QPoint point) {
    if (graph != nullptr) {
        graph->lastMouse = point;
        if (graph->page != nullptr) {
            graph->page->lastMouse = point;
        }
    }
}

// Maps x1 to the plot's left edge: with left 50, width 400 and a world of 0 to 10, 2.5 gives 150.
// A world with x1 above x2 runs mirrored, and one without extent gives the left edge instead of
// dividing by zero.
int CkWorldToDeviceX(const CkGraph* graph, double x) {
    const double span = graph->x2 - graph->x1;
    if (span == 0.0) {
        return graph->plot.left();
    }
    return ClampDevice(graph->plot.left() + (x - graph->x1) / span * graph->plot.width());
}

// Device rows grow downwards, so the distance is taken off the bottom: with bottom 299, height 200
// and a world of 0 to 50, 10 gives 259.
int CkWorldToDeviceY(const CkGraph* graph, double y) {
    const double span = graph->y2 - graph->y1;
    if (span == 0.0) {
        return graph->plot.bottom();
    }
    return ClampDevice(graph->plot.bottom() - (y - graph->y1) / span * graph->plot.height());
}

// Inverse of the two conversions above, up to their rounding: column 150 in a plot with left 50
// and width 400 is fraction 0.25, or 2.5 in a world of 0 to 10. Points outside the plot
// extrapolate; a plot without extent gives x1 or y1.
QPointF CkDeviceToWorld(const CkGraph* graph, QPoint point) {
    const double fx =
        graph->plot.width() > 0 ? double(point.x() - graph->plot.left()) / graph->plot.width() : 0.0;
    const double fy =
        graph->plot.height() > 0 ? double(graph->plot.bottom() - point.y()) / graph->plot.height() : 0.0;
    return {graph->x1 + fx * (graph->x2 - graph->x1), graph->y1 + fy * (graph->y2 - graph->y1)};
}

QPoint CkFractionToDevice(const CkGraph* graph, double fx, double fy) {
    const QSize size = CkGraphSize(graph);
    return {static_cast<int>(fx * size.width()), static_cast<int>(fy * size.height())};
}
