// The dialogs of scrolling, stacked, sweep, logic and XY graphs with their plot kinds, of the
// scrolling bar graph and of bar graphs.

#include "bars/bar_graph.h"
#include "dialogs/dialog_support.h"
#include "scrolling/scroll_graph.h"

namespace dk {
namespace {

using namespace dlg;

// The three procedures share these ids, but one id may lead to different fields. kBarWidth sets
// barWidth in the scrolling graph dialog and barFraction in the scrolling bar dialog; kLine edits
// the pen of the chosen trace, pen 0 or the line of the bars.
enum Id : int {
    kStep = 1837,
    kKept = 1836,
    kNoStep = 1832,
    kStepStart = 1833,
    kStepEnd = 1834,
    kTrace = 1831,
    kLine = 500,
    kAlarmButton = 1760,
    kShape = 1080,
    kPointSize = 1083,
    kBarWidth = 1300,
    kBorder = 1301,
    kOffset = 1302,
    kBarBase = 1303,
    kBarsWidth = 1846,
    kHatch = 1260,
};

// Plot kinds as the point-shape list offers them.
constexpr int kShapeKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Parallel to kShapeKinds: the name at an index belongs to the kind at the same index, so both
// tables must change together.
const char* const kShapeNames[] = {"Line",          "Square",          "Circle", "Triangle",
                                   "Diamond",       "Cross",           "Plus",   "Hollow square",
                                   "Hollow circle", "Hollow triangle", "Bars",   "Filled area"};
// List positions run one ahead of the stored hatch: -1 is "Solid" at position 0, 0 is "Horizontal"
// at position 1, and 5 is "Diagonal cross" at position 6.
const char* const kHatchNames[] = {
    "Solid", "Horizontal", "Vertical", "Forward diagonal", "Backward diagonal", "Cross", "Diagonal cross"};

// What an open dialog edits. Fields change here as the controls send messages and reach the object
// only on kOk, so kCancel has nothing to restore. The two pointers refer to the live object and
// graph and are not owned.
struct GraphCopy {
    ScrollGraph* object = nullptr;
    CkGraph* graph = nullptr;
    float step = 0, kept = 0;
    int lineMode = 0;
    int trace = 0;
    CkLine pens[kMaxChannels];
    int kinds[kMaxChannels] = {};
    int sizes[kMaxChannels] = {};
    float barWidth = 0, barValue = 0, barBase = 0;
    float barFraction = 0;
    int border = 0;
    CkColour barColour = 0;
};
// Each procedure has its own guard and its own copy, so the scrolling graph dialog and the
// scrolling bar dialog do not overwrite each other's values.
Busy g_graphBusy, g_barBusy;
GraphCopy g_graph, g_bar;

// Searches the table for the list position of a plot kind. A kind that is not in it is shown as
// position 0, "Line".
int KindIndex(int kind) {
    for (int i = 0; i < static_cast<int>(std::size(kShapeKinds)); ++i) {
        if (kShapeKinds[i] == kind) {
            return i;
        }
    }
    return 0;
}

QStringList Names(const char* const* names, std::size_t count) {
    QStringList list;
    for (std::size_t i = 0; i < count; ++i) {
        list << QString::fromLatin1(names[i]);
    }
    return list;
}

// Fills the copy before a control is set. Setting a control sends its message back to the
// procedure, which then already needs the object, the trace and the old values here.
void TakeGraph(GraphCopy& c, ScrollGraph& s, CkGraph* graph) {
    c.object = &s;
    c.graph = graph;
    c.step = s.step;
    c.kept = s.kept;
    c.lineMode = s.lineMode;
    // Keeps the trace a valid index: a selected channel of 7 on a graph with 3 channels becomes 2,
    // and with no channels it becomes 0.
    c.trace = std::clamp(graph->selectedChannel, 0, std::max(0, s.channels - 1));
    std::copy(std::begin(s.pens), std::end(s.pens), c.pens);
    std::copy(std::begin(s.plotKinds), std::end(s.plotKinds), c.kinds);
    std::copy(std::begin(s.plotSizes), std::end(s.plotSizes), c.sizes);
    c.barWidth = s.barWidth;
    c.barValue = s.barValue;
    c.barBase = s.barBase;
    c.barFraction = s.barFraction;
    c.border = s.border;
    c.barColour = s.barColour;
}

/// The step and the kept span, which both scrolling dialogs take alike; false for another field.
bool TakeTiming(DkWindow w, int id, GraphCopy& c) {
    double v = 0;
    if (id == kStep) {
        // An empty field, zero or a negative number keeps the last good step. While 0.5 is being
        // typed, the "0" is passed over and the step changes once 0.5 is there. The result is
        // still true, since the field was this function's to handle.
        if (Number(w, id, &v) && v > 0) c.step = static_cast<float>(v);
        return true;
    }
    if (id == kKept) {
        // Unlike the step, zero and negative numbers are taken here.
        if (Number(w, id, &v)) c.kept = static_cast<float>(v);
        return true;
    }
    return false;
}

// Brings the shape, size and colour controls to the current trace, at opening and whenever another
// trace is chosen. The pen holds a palette index, which is turned into a colour for the RGB bars.
void ShowTrace(DkWindow w, const GraphCopy& c) {
    Select(w, kShape, KindIndex(c.kinds[c.trace]));
    SetNumber(w, kPointSize, c.sizes[c.trace]);
    ShowColour(w, CkColourOfIndex(c.pens[c.trace].colourIndex));
}

// The type is tested first, so an XY graph gets its caption whatever its subtype.
const char* CaptionOf(const ScrollGraph& s) {
    if (s.type == DK_XY_GRAPH) {
        return "XY Graph";
    }
    switch (s.subtype) {
        case kSweep:
        case kSweepScatter:
            return "Sweep Graph";
        case kStacked:
            return "Stacked Graph";
        case kLogic:
            return "Logic Graph";
        default:
            return "Scrolling Graph";
    }
}

}  // namespace
}  // namespace dk

using namespace dk;
using namespace dk::dlg;

// Serves the scrolling, stacked, sweep, logic and XY templates. kInitDialog fills g_graph and the
// controls, later messages edit g_graph, and kOk writes it to the object. It returns 1 for
// kInitDialog, commands and the colour bars, 0 for other messages.
extern "C" DK_API intptr_t ScrollGraphDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    GraphCopy& c = g_graph;
    if (message == kInitDialog) {
        auto* graph = reinterpret_cast<CkGraph*>(lParam);
        // The filter lets only these two types through, which the cast to ScrollGraph below relies
        // on.
        CkObject* object = OpenOnEditedObject(g_graphBusy, w, graph, [](const CkObject& o) {
            return o.type == DK_SCROLL_GRAPH || o.type == DK_XY_GRAPH;
        });
        // Returns before the copy is reset, so values held for a dialog that is already open stay
        // as they are.
        if (object == nullptr) {
            return 1;
        }
        auto& s = static_cast<ScrollGraph&>(*object);
        c = GraphCopy{};
        TakeGraph(c, s, graph);
        SetCaption(w, QString::fromLatin1(CaptionOf(s)));
        SetNumber(w, kStep, c.step);
        SetNumber(w, kKept, c.kept);
        // Fields that do not apply to the graph are disabled: the kept span for sweeps, the step
        // for variable graphs and the line mode for logic graphs.
        Enable(w, kKept, s.subtype != kSweep && s.subtype != kSweepScatter);
        Enable(w, kStep, !s.IsVariable());
        Check(w, kNoStep, c.lineMode == 0);
        Check(w, kStepStart, c.lineMode == 1);
        Check(w, kStepEnd, c.lineMode == 2);
        for (int id : {kNoStep, kStepStart, kStepEnd}) {
            Enable(w, id, !s.IsLogic());
        }
        // At least one trace name is asked for even when the graph has no channels yet; without a
        // data set the list is empty.
        SetItems(w, kTrace,
                 s.dataSet != nullptr ? TraceNames(*s.dataSet, std::max(1, s.channels)) : QStringList());
        Select(w, kTrace, c.trace);
        SetItems(w, kShape, Names(kShapeNames, std::size(kShapeNames)));
        SetNumber(w, kBarWidth, c.barWidth);
        SetNumber(w, kOffset, c.barValue);
        SetNumber(w, kBarBase, c.barBase);
        // Comes after the shape list is filled, because a position can be selected only among
        // existing items.
        ShowTrace(w, c);
        return 1;
    }
    if (message == kHScroll && IsColourScroll(lParam)) {
        // The bars give an RGB colour but a pen stores an index, so the colour goes through
        // ServiceColour. The sample shows the RGB colour of the bars, not the one stored.
        c.pens[c.trace].colourIndex = ServiceColour(ShownColour(w));
        SetSample(w, 1090, ShownColour(w));
        return 1;
    }
    if (message != kCommand) {
        return 0;
    }
    const int id = CommandId(wParam);
    if (TakeTiming(w, id, c)) {
        return 1;
    }
    double v = 0;
    switch (id) {
        case kOk: {
            ScrollGraph& s = *c.object;
            std::copy(std::begin(c.pens), std::end(c.pens), s.pens);
            std::copy(std::begin(c.kinds), std::end(c.kinds), s.plotKinds);
            std::copy(std::begin(c.sizes), std::end(c.sizes), s.plotSizes);
            s.barWidth = c.barWidth;
            s.barValue = c.barValue;
            s.barBase = c.barBase;
            // The choice is kept on both object and graph; TakeGraph reads the graph's value when
            // the dialog opens again.
            s.selectedChannel = c.trace;
            c.graph->selectedChannel = c.trace;
            // Step, kept span and line mode are applied to scrolling graphs only. A variable graph
            // passes its own step, since its step field is disabled.
            if (s.type == DK_SCROLL_GRAPH) {
                WRChangeScrollGraph(c.graph, s.id, s.IsVariable() ? s.step : c.step, c.kept, c.lineMode);
            }
            CkInvalidate(c.graph, s.rect);
            g_graphBusy.Leave(w, kOk);
            break;
        }
        case kCancel:
            g_graphBusy.Leave(w, kCancel);
            break;
        case kNoStep:
            c.lineMode = 0;
            break;
        case kStepStart:
            c.lineMode = 1;
            break;
        case kStepEnd:
            c.lineMode = 2;
            break;
        case kTrace:
            // A negative selection becomes 0, so the trace can always index the arrays.
            c.trace = std::max(0, Selection(w, kTrace));
            ShowTrace(w, c);
            break;
        case kLine:
            LineAttributes(w, &c.pens[c.trace]);
            break;
        case kShape:
            // The clamp keeps the position inside the table: -1 gives 0, and 12 gives 11.
            c.kinds[c.trace] = kShapeKinds[std::clamp(Selection(w, kShape), 0,
                                                      static_cast<int>(std::size(kShapeKinds)) - 1)];
            break;
        case kPointSize:
            // Fractions are cut off, so 2.9 is stored as 2; numbers below 1 leave the old size.
            if (Number(w, id, &v) && v >= 1) c.sizes[c.trace] = static_cast<int>(v);
            break;
        case kBarWidth:
            if (Number(w, id, &v) && v >= 0) c.barWidth = static_cast<float>(v);
            break;
        case kOffset:
            if (Number(w, id, &v)) c.barValue = static_cast<float>(v);
            break;
        case kBarBase:
            if (Number(w, id, &v)) c.barBase = static_cast<float>(v);
            break;
        case kAlarmButton:
            // Passes the object's own data set, not a copy held by this dialog, so kCancel here
            // does not undo what is changed there.
            AlarmAttributes(w, c.object->dataSet, c.trace);
            break;
        default:
            break;
    }
    return 1;
}

// Edits the bars of a scrolling bar graph through g_bar. The width is typed in axis units but
// stored as a fraction of the axis span, and becomes a pixel thickness on kOk.
extern "C" DK_API intptr_t ScrollBarDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    GraphCopy& c = g_bar;
    if (message == kInitDialog) {
        auto* graph = reinterpret_cast<CkGraph*>(lParam);
        CkObject* object = OpenOnEditedObject(g_barBusy, w, graph, [](const CkObject& o) {
            return o.type == DK_SCROLL_GRAPH && o.subtype == kScrollBars;
        });
        if (object == nullptr) {
            return 1;
        }
        auto& s = static_cast<ScrollGraph&>(*object);
        c = GraphCopy{};
        TakeGraph(c, s, graph);
        // This dialog edits pen 0 only, whatever channel is selected.
        c.trace = 0;
        // Direction 1 measures the width along x, other directions along y. A fraction of 0.25 on
        // an axis from 0 to 200 is shown as 50.
        const double span = s.direction == 1 ? s.x2 - s.x1 : s.y2 - s.y1;
        SetNumber(w, kStep, c.step);
        SetNumber(w, kKept, c.kept);
        SetNumber(w, kBarWidth, c.barFraction * span);
        SetNumber(w, kOffset, c.barValue);
        Check(w, kBorder, c.border != 0);
        Enable(w, kLine, c.border != 0);
        SetItems(w, kTrace,
                 s.dataSet != nullptr ? TraceNames(*s.dataSet, s.dataSet->channels) : QStringList());
        Select(w, kTrace, s.selectedChannel);
        ShowColour(w, c.barColour);
        return 1;
    }
    if (message == kHScroll && IsColourScroll(lParam)) {
        // The bar colour is stored as the RGB colour itself, with no conversion to a palette index
        // as for the pens.
        c.barColour = ShownColour(w);
        SetSample(w, 1090, c.barColour);
        return 1;
    }
    if (message != kCommand) {
        return 0;
    }
    const int id = CommandId(wParam);
    if (TakeTiming(w, id, c)) {
        return 1;
    }
    double v = 0;
    ScrollGraph& s = *c.object;
    const double span = s.direction == 1 ? s.x2 - s.x1 : s.y2 - s.y1;
    switch (id) {
        case kOk: {
            s.pens[0] = c.pens[0];
            s.border = c.border;
            s.barColour = c.barColour;
            s.barValue = c.barValue;
            s.barFraction = c.barFraction;
            const int extent = s.direction == 1 ? c.graph->plot.width() : c.graph->plot.height();
            // The fraction is negative when the axis runs downwards, hence the absolute value:
            // -0.25 of 400 pixels gives 100. The lower limit keeps a very thin bar visible, as
            // 0.001 of 400 would be cut to 0.
            s.thickness = std::max(1, static_cast<int>(std::fabs(s.barFraction) * extent));
            // There is no line mode control here, so the graph's own mode is passed on unchanged.
            WRChangeScrollGraph(c.graph, s.id, c.step, c.kept, s.lineMode);
            CkInvalidate(c.graph, s.rect);
            g_barBusy.Leave(w, kOk);
            break;
        }
        case kCancel:
            g_barBusy.Leave(w, kCancel);
            break;
        case kBarWidth:
            // The inverse of the width shown at opening: 50 on a span of 200 gives 0.25. A zero
            // span keeps the old fraction, which avoids a division by zero.
            if (Number(w, id, &v) && span != 0) c.barFraction = static_cast<float>(v / span);
            break;
        case kOffset:
            if (Number(w, id, &v)) c.barValue = static_cast<float>(v);
            break;
        case kBorder:
            c.border = Checked(w, kBorder) ? 1 : 0;
            Enable(w, kLine, c.border != 0);
            break;
        case kLine:
            LineAttributes(w, &c.pens[0]);
            break;
        default:
            break;
    }
    return 1;
}

namespace {

// The working copy for bar graphs. Fill and hatch are kept per bar, while the line and the width
// apply to the whole object. The graph may be null.
struct BarsCopy {
    BarGraph* object = nullptr;
    CkGraph* graph = nullptr;
    CkColour fills[kMaxChannels] = {};
    signed char hatches[kMaxChannels] = {};
    int selected = 0;
    CkLine line;
    float fraction = 0;
    bool widthTyped = false;
    float width = 0;
};
Busy g_barsBusy;
BarsCopy g_bars;

// The +1 turns a stored hatch into its list position; the kHatch command takes it off again.
void ShowBar(DkWindow w, const BarsCopy& c) {
    Select(w, kHatch, c.hatches[c.selected] + 1);
    ShowColour(w, c.fills[c.selected]);
}

}  // namespace

// Works like the scrolling dialogs, but lParam is the bar object itself and the graph is looked up
// from it. The guard is entered before g_bars is touched, so a refused second opening leaves the
// first one's values intact.
extern "C" DK_API intptr_t DynBarsDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    BarsCopy& c = g_bars;
    if (message == kInitDialog) {
        if (!g_barsBusy.Enter(w)) {
            return 1;
        }
        auto* bars = reinterpret_cast<BarGraph*>(lParam);
        c = BarsCopy{};
        c.object = bars;
        c.graph = GraphOf(bars);
        std::copy(std::begin(bars->fills), std::end(bars->fills), c.fills);
        std::copy(std::begin(bars->hatches), std::end(bars->hatches), c.hatches);
        c.selected = std::clamp(bars->selectedBar, 0, std::max(0, bars->count - 1));
        c.line = bars->scaling;
        c.fraction = bars->fraction;
        SetItems(w, kTrace,
                 bars->dataSet != nullptr ? TraceNames(*bars->dataSet, bars->count) : QStringList());
        Select(w, kTrace, c.selected);
        SetNumber(w, kBarsWidth, c.fraction * bars->PlacementSpan());
        SetItems(w, kHatch, Names(kHatchNames, std::size(kHatchNames)));
        ShowBar(w, c);
        return 1;
    }
    if (message == kHScroll && IsColourScroll(lParam)) {
        c.fills[c.selected] = ShownColour(w);
        SetSample(w, 1090, c.fills[c.selected]);
        return 1;
    }
    if (message != kCommand) {
        return 0;
    }
    const int id = CommandId(wParam);
    double v = 0;
    BarGraph& b = *c.object;
    switch (id) {
        case kOk:
            std::copy(std::begin(c.fills), std::end(c.fills), b.fills);
            std::copy(std::begin(c.hatches), std::end(c.hatches), b.hatches);
            b.selectedBar = c.selected;
            b.scaling = c.line;
            // Style and colour are also held outside the scaling line, so they are written
            // together with it to stay equal.
            b.lineStyle = c.line.style;
            b.lineColour = c.line.colourIndex;
            // Fraction and width argument are written only if the width field has delivered a
            // number on a non-zero span; otherwise the object keeps its own.
            if (c.widthTyped) {
                b.fraction = c.fraction;
                b.widthArgument = c.width;
            }
            // Layout needs the graph's measurements, so it is skipped without one. It runs before
            // the invalidation, which reads the rectangle of the bars.
            if (c.graph != nullptr) {
                b.Relayout(*c.graph);
                CkInvalidate(c.graph, b.rect);
            }
            g_barsBusy.Leave(w, kOk);
            break;
        case kCancel:
            g_barsBusy.Leave(w, kCancel);
            break;
        case kTrace:
            // Another bar only moves the index; edits to the previous bar stay in the copy until
            // kOk.
            c.selected = std::max(0, Selection(w, kTrace));
            ShowBar(w, c);
            break;
        case kBarsWidth:
            // The width typed, divided by the span along the placement axis.
            if (Number(w, id, &v) && b.PlacementSpan() != 0) {
                c.fraction = static_cast<float>(v / b.PlacementSpan());
                c.width = static_cast<float>(v);
                c.widthTyped = true;
            }
            break;
        case kHatch:
            // Position 0, "Solid", is stored as -1.
            c.hatches[c.selected] = static_cast<signed char>(Selection(w, kHatch) - 1);
            break;
        case kLine:
            LineAttributes(w, &c.line);
            break;
        case kAlarmButton:
            AlarmAttributes(w, b.dataSet, c.selected);
            break;
        default:
            break;
    }
    return 1;
}
