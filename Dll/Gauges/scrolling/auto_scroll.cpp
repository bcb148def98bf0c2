// The automatic scroll chart: a whole chart around a scrolling, scroll-bar or sweep graph in
// one call, laid out from the graph's size: title, framed plot with value and time axes, time
// labels and grid, the graph, the data set's alarm lines, a legend of the channel names and a
// dynamic text of the present values.
//
// Arguments after graph, data set, sample step and kept fraction: value axis low and high and
// its tick step (0 or less: automatic); graph kind 1 scrolling, 2 scroll bars, 3 sweep; the
// cursor and axis colour index and the plot background index (-1: the graph's own); the time
// span (0 or less: the graph's x range), its tick step (0 or less: a fifth of the span) and the
// bar width of kind 2; time units (0 s, 1 min, 2 h), label format (0 seconds, 1 h:m:s), value
// decimals, grid (-1 none, 0 major, 1 minor, 2 both) and alarm lines (nonzero: shown).
// The record of ids: frame, value axis, time axis, time labels, grid, graph, alarm lines,
// legend, title, dynamic text; the 11th word is not written.

#include "core/errors.h"
#include "datasets/data_set.h"
#include "scrolling/scroll_graph.h"
#include "texts/dyn_text.h"

#include <QFontMetrics>
#include <cmath>
#include <cstring>

namespace dk {
namespace {

enum Kind : int { kScrollingKind = 1, kScrollBarsKind = 2, kSweepKind = 3 };
enum Id : int {
    kFrameId,
    kValueAxisId,
    kTimeAxisId,
    kTimeLabelsId,
    kGridId,
    kGraphId,
    kAlarmLinesId,
    kLegendId,
    kTitleId,
    kValueTextId,
    kIdCount = 11
};
constexpr double kMinPlotShare = 0.1;
constexpr int kCursorOnBlack = 7;
constexpr int kLightTraces[] = {9, 12, 2, 5, 4, 3, 6, 13, 1, 8};
constexpr int kDarkTraces[] = {14, 10, 11, 13, 15, 16, 7, 12, 9, 17};
constexpr int kBelowPlot = 6;
constexpr int kValueChars = 7;

int TraceColour(int background, int c) {
    const bool dark = background == 0 || background == 1 || background == 9;
    const auto& table = dark ? kDarkTraces : kLightTraces;
    return table[static_cast<std::size_t>(c) % std::size(table)];
}

}  // namespace
}  // namespace dk

using namespace dk;

extern "C" DK_API int WRSetAutoScrollGraph2(CkGraph* graph, int dataSet, float step, float keptFraction,
                                            float low, float high, float valueStep, int kind, int colour1,
                                            int colour2, float span, float timeStep, float barWidth,
                                            int units, int format, int decimals, int grid, int alarmLines,
                                            int* ids) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr || graph == nullptr) {
        return 0;
    }
    if (ids != nullptr) {
        std::fill(ids, ids + kIdCount, 0);
    }
    RTContext* context = CkCurrent();
    const CkFont savedFont = context != nullptr ? context->font : CkFont{};
    const CkLine savedLine = context != nullptr ? context->line : CkLine{};
    if (colour2 >= 0) {
        CkSetBackground(graph, CkColourOfIndex(colour2));
    }
    const TextDefaults d = rtGraphTextDefaults(*graph, -1);
    const int axisColour = colour1 >= 0 ? colour1 : d.contrast;
    if (context != nullptr) {
        context->font.points = d.points;
        context->font.colourIndex = axisColour;
        context->font.weight = 400;
    }
    // Room for the title, the value labels, the time labels and the legend of names.
    const QSize size = CkGraphSize(graph);
    const double W = std::max(1, size.width()), H = std::max(1, size.height());
    const QFontMetrics metrics(CkQFont(context != nullptr ? context->font : CkFont{}));
    const int h = metrics.height();
    int names = 0;
    std::vector<std::string> texts;
    for (int c = 0; c < set->channels; ++c) {
        std::string name(set->names[c], strnlen(set->names[c], sizeof set->names[c] - 1));
        if (name.empty()) {
            name = "Channel " + std::to_string(c + 1);
        }
        names = std::max(names, metrics.horizontalAdvance(QString::fromLatin1(name.c_str())));
        texts.push_back(name);
    }
    const QString widestValue =
        QStringLiteral("-") + CkNumberText(std::max(std::fabs(low), std::fabs(high)), decimals);
    const int labels = metrics.horizontalAdvance(widestValue);
    const double top = (1.6 * h + 6) / H;
    const double left = (labels + 0.9 * h + 6) / W;
    const double right = 1.0 - (names + 4.5 * h + 14) / W;
    const double bottom = 1.0 - (1.8 * h + 6) / H;
    if ((right - left) * (bottom - top) <= kMinPlotShare || right <= left || bottom <= top) {
        rtReportError(kErrWindowTooSmall, kTextAfter, " - WRSetAutoScroll");
        if (context != nullptr) {
            context->font = savedFont;
        }
        return 0;
    }
    const double timeSpan = span > 0 ? span : std::fabs(graph->x2 - graph->x1);
    const double valueTick = valueStep > 0 ? valueStep : (high - low) / 4;
    const double timeTick = timeStep > 0 ? timeStep : timeSpan / 5;
    int record[kIdCount] = {};
    CkSetPlotArea(graph, QRectF(QPointF(left, top), QPointF(right, bottom)));
    CkSetWorld(graph, 0, timeSpan, low, high);
    record[kFrameId] = CkCreateBox(graph, QRectF(QPointF(left, top), QPointF(right, bottom)), axisColour, 1,
                                   1, graph->background, 0);
    record[kValueAxisId] = CkCreateAxis(graph, false, low, high, valueTick, 0);
    if (CkAxis* axis = CkAxisById(graph, record[kValueAxisId])) {
        axis->labelPrecision = std::max(0, decimals);
        axis->pen.colourIndex = axisColour;
    }
    record[kTimeAxisId] = WRDrawTimeAxis(graph, static_cast<float>(timeTick), 1, 0, 1, units);
    record[kTimeLabelsId] =
        WRLabelTimeAxis(graph, record[kTimeAxisId], kBelowPlot, format, -1, 0, 0, 0, 0, 0, nullptr);
    if (grid >= 0 && context != nullptr) {
        context->line = {2, 1, d.backgroundIndex == 0 ? 8 : 7};
        record[kGridId] = WRDynGrid(graph, record[kTimeAxisId], grid, 0);
        if (CkAxis* axis = CkAxisById(graph, record[kValueAxisId])) {
            axis->majorGrid = grid == 1 ? 0 : 1;
            axis->majorPen = context->line;
        }
        context->line = savedLine;
    }
    std::vector<int> colours(static_cast<std::size_t>(kMaxChannels));
    std::vector<int> widths(static_cast<std::size_t>(kMaxChannels), 2);
    for (int c = 0; c < kMaxChannels; ++c) {
        colours[static_cast<std::size_t>(c)] = TraceColour(d.backgroundIndex, c);
    }
    switch (kind) {
        case kScrollingKind:
            record[kGraphId] = WRSetScrollGraph(graph, dataSet, step, keptFraction, 1, 0, nullptr,
                                                widths.data(), colours.data());
            break;
        case kScrollBarsKind:
            record[kGraphId] =
                WRSetScrollBargraph(graph, dataSet, 0, step, keptFraction, 1,
                                    barWidth > 0 ? barWidth : step * 0.7f, CkColourOfIndex(colours[0]), 0);
            break;
        case kSweepKind: {
            const int cursor = colour1 != colour2 ? colour1 : (colour1 == 0 ? kCursorOnBlack : 0);
            record[kGraphId] =
                WRSetSweepGraph(graph, dataSet, step, 1, 0, cursor, nullptr, widths.data(), colours.data());
            break;
        }
        default:
            break;
    }
    if (record[kGraphId] != 0 && record[kTimeLabelsId] != 0) {
        WRStartTimeLabelsUpdate(graph, record[kTimeLabelsId], record[kGraphId]);
    }
    if (alarmLines != 0) {
        const int shown[5] = {1, 1, 1, 0, 0};
        const int styles[5] = {2, 1, 1, 0, 0};
        // On a dark face the limits take light colours.
        const bool dark = d.backgroundIndex == 0 || d.backgroundIndex == 1 || d.backgroundIndex == 9;
        const int light[5] = {10, 12, 11, 13, 14};
        record[kAlarmLinesId] =
            WRSetAlarmLines(graph, dataSet, 0, 1, shown, styles, nullptr, dark ? light : nullptr);
    }
    // The legend of names and, under it, the present values in the traces' colours.
    std::vector<char> rows(texts.size() * 42, '\0');
    for (std::size_t c = 0; c < texts.size(); ++c) {
        std::memcpy(rows.data() + c * 42, texts[c].data(), std::min<std::size_t>(texts[c].size(), 41));
    }
    const float legendLeft = static_cast<float>(right + 6 / W);
    const float legendBottom = static_cast<float>(top + (set->channels * 1.34 * h + 8) / H);
    if (record[kGraphId] != 0) {
        record[kLegendId] =
            WRDynLegendPtr(graph, legendLeft, static_cast<float>(top), 0.995f, legendBottom, axisColour, 1,
                           -1, d.backgroundIndex, 0, rows.data(), record[kGraphId], 0);
        record[kValueTextId] =
            WRSetDynText(graph, dataSet, -1, legendLeft, legendBottom + static_cast<float>(4 / H), 0.995f, 0,
                         -1, 0, nullptr, -1, 0, kValueChars, std::max(0, decimals), record[kGraphId], 0);
    }
    if (context != nullptr) {
        context->font.points = d.points + 2;
        context->font.weight = 700;
        context->font.colourIndex = d.title;
    }
    record[kTitleId] =
        CkCreateText(graph, (left + right) / 2, 3 / H, QString::fromLatin1(set->name), kCkAlignCentre);
    if (context != nullptr) {
        context->font = savedFont;
        context->line = savedLine;
    }
    if (ids != nullptr) {
        std::copy(record, record + kValueTextId + 1, ids);
    }
    return record[kGraphId];
}

extern "C" DK_API int WRSetAutoScrollGraph(CkGraph* graph, int dataSet, float step, float keptFraction,
                                           float value1, float value2, float value3, int kind, int colour1,
                                           float value4, float value5, float value6, int word1, int word2,
                                           int word3, int word4, int word5, int* ids) {
    return WRSetAutoScrollGraph2(graph, dataSet, step, keptFraction, value1, value2, value3, kind, colour1,
                                 -1, value4, value5, value6, word1, word2, word3, word4, word5, ids);
}
