// The PID faceplate: a graph filled with a controller's bar graphs (process value and setpoint
// over the process range, the output over the output range), their scales and values, the
// mode message that follows the automatic and manual bits, the process alarm text and the
// controller's name. Every object carries the context's composite tag while it is built.
//
// Arguments after graph and controller: the process bars' width as a share of their cell
// (0 or less: 0.6) and the decimals of the process values; the output bar's width share and
// the output's decimals; the text size in points (-1: from the graph's size); the frame style
// of the two panels (0..5); the two mode texts; the mode message's background index (-1: the
// graph's), and a last argument that is not read.

#include "core/errors.h"
#include "datasets/data_set.h"
#include "pid/pid_loop.h"
#include "texts/dyn_text.h"

#include <QFontMetrics>
#include <algorithm>

namespace dk {
namespace {

constexpr int kMessageRow = 42;
constexpr int kAutoColour = 2, kManualColour = 4;
constexpr float kDefaultShare = 0.6f;
constexpr int kTicks = 4;

struct Panel {
    double left, right;  ///< fractions of the graph
};

// One bar panel: its scale at the left edge, bars over the rest, values under them.
int BarPanel(CkGraph* graph, int set, int channels, const Panel& panel, double top, double bottom, float low,
             float high, float share, int decimals, const int* fillColours, int frameStyle, int textColour,
             int* firstBar) {
    const double axisX = panel.left;
    // Each panel's bars bind the vertical axis of their own range.
    const int axis = CkCreateAxis(graph, false, low, high, (high - low) / kTicks, 0);
    CkAxis* a = CkAxisById(graph, axis);
    if (a == nullptr) {
        return 0;
    }
    a->labelPrecision = decimals;
    a->pen.colourIndex = textColour;
    a->intercept = graph->x1 + (axisX - graph->plotFraction.left()) / graph->plotFraction.width() *
                                   (graph->x2 - graph->x1);
    CkCreateBox(graph, QRectF(QPointF(panel.left, top), QPointF(panel.right, bottom)), textColour, 1, 1,
                graph->background, frameStyle);
    std::vector<DkColour> fills;
    fills.reserve(static_cast<size_t>(std::max(channels, 0)));
    for (int c = 0; c < channels; ++c) {
        fills.push_back(CkColourOfIndex(fillColours[c]));
    }
    // World x runs over the whole plot: the panel's cells lie between its edges.
    const double span = panel.right - panel.left;
    auto world = [&](double fraction) {
        return graph->x1 + (fraction - graph->plotFraction.left()) / graph->plotFraction.width() *
                               (graph->x2 - graph->x1);
    };
    const double cell = span * 0.8 / channels;
    const double start = panel.left + span * 0.15 + cell / 2;
    const float first = static_cast<float>(world(start));
    const float last = static_cast<float>(world(start + cell * (channels - 1)));
    const float width = static_cast<float>((world(cell) - world(0)) * (share > 0 ? share : kDefaultShare));
    const int bars = WRSetBargraph(graph, set, low, 0, first, last, width, fills.data(), nullptr, nullptr);
    *firstBar = bars;
    if (CkObject* object = CkObjectById(graph, bars); object != nullptr && object->type == DK_BAR_GRAPH) {
        // Bind the panel's own scale, then lay the bars out on it.
        static_cast<DynObject*>(object)->yAxisId = axis;
        RescaleDynObj(graph, object, axis - 1);
    }
    return axis;
}

}  // namespace
}  // namespace dk

using namespace dk;

extern "C" DK_API int WRSetPIDBargraph2(CkGraph* graph, int id, float first, int firstFlags, float second,
                                        int secondFlags, int option, int layout, const char* autoText,
                                        const char* manualText, int layout2, int layout3) {
    (void)layout3;
    PidLoop* loop = FindPid(id);
    DynDataSet* process = loop != nullptr ? FindDataSet(loop->processId, loop->processSerial) : nullptr;
    DynDataSet* output = loop != nullptr ? FindDataSet(loop->outputId, loop->outputSerial) : nullptr;
    if (graph == nullptr || process == nullptr || output == nullptr) {
        return 0;
    }
    RTContext* context = CkCurrent();
    const CkFont savedFont = context != nullptr ? context->font : CkFont{};
    const int savedTag = context != nullptr ? context->objectTag : 0;
    const TextDefaults d = rtGraphTextDefaults(*graph, option);
    if (context != nullptr) {
        context->objectTag = 1;
        context->font.points = d.points;
        context->font.colourIndex = d.contrast;
        context->font.weight = 400;
    }
    const QSize size = CkGraphSize(graph);
    const double H = std::max(1, size.height()), W = std::max(1, size.width());
    const double line = 1.45 * d.pixelHeight / H;
    const double top = 2.4 * line;
    const double bottom = 1 - 3.4 * line;
    // Room for each scale's labels left of its panel.
    const QFontMetrics metrics(CkQFont(context != nullptr ? context->font : CkFont{}));
    auto labelRoom = [&](float low, float high, int decimals) {
        const int widest = std::max(metrics.horizontalAdvance(CkNumberText(low, std::max(0, decimals))),
                                    metrics.horizontalAdvance(CkNumberText(high, std::max(0, decimals))));
        return (widest + 12) / W;
    };
    // One plot over the graph: the two panels are bands of it with their own scales.
    CkSetPlotArea(graph, QRectF(QPointF(0.02, top), QPointF(0.98, bottom)));
    CkSetWorld(graph, 0, 1, 0, 1);
    const Panel processPanel{0.02 + labelRoom(loop->processLow, loop->processHigh, firstFlags), 0.58};
    const Panel outputPanel{0.64 + labelRoom(loop->rangeLow, loop->rangeHigh, secondFlags), 0.97};
    const int processColours[2] = {9, 2};
    const int outputColours[1] = {12};
    int processBars = 0, outputBars = 0;
    BarPanel(graph, loop->processId, process->channels, processPanel, top, bottom, loop->processLow,
             loop->processHigh, first, firstFlags, processColours, layout, d.contrast, &processBars);
    BarPanel(graph, loop->outputId, 1, outputPanel, top, bottom, loop->rangeLow, loop->rangeHigh, second,
             secondFlags, outputColours, layout, d.contrast, &outputBars);
    // The values under the bars, the mode, the process alarm text and the name.
    const float valuesTop = static_cast<float>(bottom + 0.02);
    WRSetDynText(graph, loop->processId, -1, static_cast<float>(processPanel.left), valuesTop,
                 static_cast<float>(processPanel.right), 0, -1, 0, processColours, -1, 1, 7,
                 std::max(0, firstFlags), 0, 0);
    WRSetDynText(graph, loop->outputId, 0, static_cast<float>(outputPanel.left), valuesTop,
                 static_cast<float>(outputPanel.right), 0, -1, 0, outputColours, -1, 1, 7,
                 std::max(0, secondFlags), 0, 0);
    char texts[2][kMessageRow] = {};
    CopyText(texts[0], autoText != nullptr ? autoText : "AUTO");
    CopyText(texts[1], manualText != nullptr ? manualText : "MANUAL");
    const int modeColours[2] = {kAutoColour, kManualColour};
    WRSetMessage(graph, loop->outputId, 0, static_cast<float>(outputPanel.left),
                 static_cast<float>(1 - 1.6 * line), 8, 1, layout2 >= 0 ? layout2 : d.backgroundIndex, 2,
                 &texts[0][0], modeColours);
    const int alarmColours[kAlarmColours] = {2, 12, 9, 4, 1, 5, 6, 13};
    WRSetAlarmText(graph, loop->processId, 0, static_cast<float>(processPanel.left),
                   static_cast<float>(1 - 1.6 * line), static_cast<float>(processPanel.right), 0, 8, 1, -1,
                   "OK", alarmColours, 6, 0);
    if (context != nullptr) {
        context->font.points = d.points + 2;
        context->font.weight = 700;
        context->font.colourIndex = d.title;
    }
    CkCreateText(graph, 0.5, 0.4 * line, QString::fromLatin1(loop->name), kCkAlignCentre);
    if (context != nullptr) {
        context->font.points = d.points;
        context->font.weight = 400;
        context->font.colourIndex = d.contrast;
    }
    CkCreateText(graph, (processPanel.left + processPanel.right) / 2, 1.35 * line, QStringLiteral("PV / SP"),
                 kCkAlignCentre);
    CkCreateText(graph, (outputPanel.left + outputPanel.right) / 2, 1.35 * line, QStringLiteral("OUT"),
                 kCkAlignCentre);
    if (context != nullptr) {
        context->font = savedFont;
        context->objectTag = 0;
    }
    (void)savedTag;
    return processBars != 0 && outputBars != 0 ? 1 : 0;
}

extern "C" DK_API int WRSetPIDBargraph(CkGraph* graph, int id, float first, int firstFlags, float second,
                                       int secondFlags, int layout, const char* autoText,
                                       const char* manualText, int layout2, int layout3) {
    return WRSetPIDBargraph2(graph, id, first, firstFlags, second, secondFlags, -1, layout, autoText,
                             manualText, layout2, layout3);
}
