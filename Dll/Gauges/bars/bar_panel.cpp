// Bar-graph panels: a whole bar-graph gauge of one data set in one call, laid out from the
// graph's size and background: title, value scale, bars, channel names, the values beside the
// bars, alarm marks and the alarm texts.
//
// Arguments 12 to 15 are the value decimals, the major tick count of the scale (0 or less:
// four intervals), its minor ticks per interval and the bars' fill colour (colour service; -1:
// the panel's second colour).
//
// Record of ids (the caller's, 11 words): 1 not written; 2 placement axis; 3 the first channel
// name; 4 the plot frame; 5 the bar graph; 6 the value axis; 7 not written; 8 the title; 9 the
// values; 10 1 when alarm marks and texts were made; 11 the alarm text.

#include "bars/bar_graph.h"
#include "core/errors.h"
#include "datasets/data_set.h"
#include "texts/dyn_text.h"

#include <QFontMetrics>
#include <cmath>
#include <cstring>

namespace dk {
namespace {

enum Record : int {
    kPlacementAxis = 1,
    kNameLabel = 2,
    kFrame = 3,
    kBars = 4,
    kValueAxis = 5,
    kTitle = 7,
    kValues = 8,
    kAlarmsMade = 9,
    kAlarmText = 10,
    kRecordWords = 11
};
constexpr int kMinPoints = 4, kMaxPoints = 13;
constexpr double kMinExtent = 0.02;
constexpr double kMinVerticalExtent = 0.05;
constexpr double kHysteresisShare = 0.01;
constexpr int kSideRight = 2, kSideAbove = 4;
constexpr int kAlarmEntryCount = 5;
constexpr int kSideBySide = 1;
constexpr double kBarShare = 0.78;  // of its cell: the bars stand clear of each other

struct PanelColours {
    int first = 0, second = 1, third = 0;
    int high = 4, low = 1, setpoint = 2;
};

// The panel's colours by the palette index of the graph's background.
PanelColours ColoursFor(int background, CkColour backgroundColour) {
    struct Row {
        int index, first, second;
    };
    constexpr Row kRows[] = {{0, 15, 10}, {1, 14, 10}, {2, 14, 1}, {3, 4, 1},  {4, 7, 1},  {5, 1, 1},
                             {7, 0, 4},   {8, 0, 4},   {9, 6, 10}, {10, 5, 1}, {11, 5, 1}, {18, 0, 4}};
    PanelColours c;
    for (const Row& row : kRows) {
        if (row.index == background) {
            c.first = row.first;
            c.second = row.second;
        }
    }
    c.third = backgroundColour == kCkBlack || backgroundColour == CkPaletteColour(1) ||
                      backgroundColour == CkPaletteColour(9)
                  ? 7
                  : 0;
    c.high = background == 4 || background == 12 ? 14 : 4;
    c.low = background == 0 ? 9 : (background == 1 ? 11 : 1);
    c.setpoint = background == 2 || background == 10 ? 1 : 2;
    return c;
}

struct Metrics {
    int points = 9;
    int height = 12;            ///< device units
    double w = 0.02, h = 0.03;  ///< text height as fractions of the window's width and height
    int digits = 4;
};

Metrics MetricsOf(const CkGraph& graph, int points, float low, float high, int decimals, bool units,
                  bool vertical) {
    Metrics m;
    const QSize size = CkGraphSize(&graph);
    if (points == -1) {
        const int height = std::min(size.width() / 25, size.height() / 20);
        points = height * 72 / CkScreenDpi();
    }
    m.points = std::clamp(points, kMinPoints, kMaxPoints);
    m.height = m.points * CkScreenDpi() / 72;
    m.w = size.width() > 0 ? double(m.height) / size.width() : 0;
    m.h = size.height() > 0 ? double(m.height) / size.height() : 0;
    const double largest = std::max(std::fabs(low), std::fabs(high));
    int d = largest > 0 ? static_cast<int>(std::trunc(std::log10(largest))) : 0;
    d = d < 2 ? 1 : d;
    m.digits =
        d + 3 + (decimals > 0 ? decimals : 0) + (units && vertical ? 1 : 0) + (low < 0 || high < 0 ? 1 : 0);
    m.digits = std::max(1, m.digits);
    return m;
}

void SetFont(int colour, int points, int weight) {
    if (RTContext* context = CkCurrent()) {
        context->font.colourIndex = colour;
        context->font.points = points;
        context->font.weight = weight;
    }
}

// Defaults for a set that has no alarms of its own, each refreshing its alarm displays.
void DefaultAlarms(int set, DynDataSet& data, float high, float low, float setpoint) {
    if (data.alarms[kHigh - 1].text[0] == '\0') {
        WRSetAlarm(set, kHigh, high, "HIGH");
    }
    if (data.alarms[kLow - 1].text[0] == '\0') {
        WRSetAlarm(set, kLow, low, "LOW");
    }
    if (data.hysteresis1 == 0) {
        WRSetAlarmHyst(set, kHysteresisShare * std::fabs(high - low),
                       kHysteresisShare * std::fabs(high - low));
    }
    if (data.setpoint == 0) {
        WRSetSetpoint(set, setpoint);
    }
    WREnableAlarmCheck(set, 1);
}

}  // namespace
}  // namespace dk

using namespace dk;

extern "C" DK_API int WRSetAutoBargraph2(CkGraph* graph, int dataSet, float low, float high, float base,
                                         int orientation, int* ids, int points, float setpoint,
                                         float highAlarm, float lowAlarm, int value1, int value2, int value3,
                                         int value4) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr || graph == nullptr) {
        return 0;
    }
    const bool vertical = orientation == 0;
    const int decimals = std::max(0, value1);
    const int n = set->channels;
    const bool names = std::any_of(std::begin(set->names), std::begin(set->names) + n,
                                   [](const char* s) { return s[0] != '\0'; });
    const bool units = set->units[0] != '\0';
    const Metrics m = MetricsOf(*graph, points, low, high, decimals, units, vertical);
    const int bg = CkNearestIndex(graph->background);
    const PanelColours colours = ColoursFor(bg, graph->background);
    const bool alarms = highAlarm != lowAlarm;
    RTContext* context = CkCurrent();
    const CkFont savedFont = context != nullptr ? context->font : CkFont{};
    const CkLine savedLine = context != nullptr ? context->line : CkLine{};
    SetFont(colours.first, m.points, 400);
    const QFontMetrics metrics(CkQFont(context != nullptr ? context->font : CkFont{}));
    const QSize size = CkGraphSize(graph);
    const double W = std::max(1, size.width()), H = std::max(1, size.height());
    const double border = graph->border != 0 ? 0.01 * m.w : 0;
    int longestName = 0;
    for (int c = 0; c < n; ++c) {
        longestName = std::max(longestName, metrics.horizontalAdvance(QString::fromLatin1(set->names[c])));
    }
    // The plot, as fractions of the window (the text-height fraction h stands in the terms).
    const double d = m.digits;
    double left = 0, right = 0, top = 0, bottom = 0;
    const double line = 1.4 * m.h;  // one line of text with its leading
    if (vertical) {
        left = 0.02 + m.w + d * m.w * 0.5 + border;
        right = 0.98 - border;
        top = m.h + 0.085 + (names ? m.h * 1.34 : 0);
        bottom = 1 - border - m.h * 1.7 - (alarms ? line + 0.01 : 0);
        if (right - left < kMinVerticalExtent) {
            left = 0.45, right = 0.55;
        }
        if (bottom - top < kMinVerticalExtent) {
            top = 0.45, bottom = 0.55;
        }
    } else {
        left = d * m.w * 0.75 + 0.02 + border;
        // The names, and the alarm texts after them, stand right of the bars.
        const double alarmColumn =
            alarms ? (rtAlarmTextWidth(*set, CkQFont(context != nullptr ? context->font : CkFont{})) +
                      2.0 * m.height) /
                         W
                   : 0;
        right = names ? 1 - (longestName + 8) / W - 0.02 - alarmColumn
                      : 0.96 - d * m.w * 0.75 * 0.5 - alarmColumn;
        top = m.h + m.h * 1.2 + 0.02 + border;
        bottom = 0.96 - m.h * 2.1;
        if (right - left < kMinExtent || bottom - top < kMinExtent) {
            return 0;  // no room: nothing is made
        }
    }
    int record[kRecordWords] = {};
    if (alarms) {
        DefaultAlarms(dataSet, *set, highAlarm, lowAlarm, setpoint);
    }
    // Scaling: values along the value axis, bars placed over 0..1, with room for the marks
    // between the value axis and the first bar.
    const double plotExtent = vertical ? (right - left) * W : (bottom - top) * H;
    const double markRoom = alarms ? 3.2 * m.height / std::max(1.0, plotExtent - 3.2 * m.height) : 0;
    CkSetPlotArea(graph, QRectF(QPointF(left, top), QPointF(right, bottom)));
    if (vertical) {
        CkSetWorld(graph, -markRoom, 1, low, high);
    } else {
        CkSetWorld(graph, low, high, -markRoom, 1);
    }
    record[kFrame] = CkCreateBox(graph, QRectF(QPointF(left, top), QPointF(right, bottom)), colours.first, 1,
                                 1, graph->background, 0);
    const int majors = value2 > 0 ? value2 : 4;
    record[kValueAxis] = CkCreateAxis(graph, !vertical, low, high, (high - low) / majors, -markRoom);
    record[kPlacementAxis] = CkCreateAxis(graph, vertical, -markRoom, 1, 1 + markRoom, low);
    if (CkAxis* axis = CkAxisById(graph, record[kValueAxis])) {
        axis->minorTicks = std::max(0, value3);
        axis->labelPrecision = decimals;
        axis->pen.colourIndex = colours.first;
        axis->majorGrid = 1;
        axis->majorPen = {2, 1, bg == 0 ? 8 : 7};
    }
    if (CkAxis* axis = CkAxisById(graph, record[kPlacementAxis])) {
        axis->labelsShown = 0;
        axis->tickCount = 0;
        axis->pen.colourIndex = colours.first;
    }
    // The bars: one cell each, a small gap at both ends and between them.
    const double unit = 1.0 / std::max(1.0, plotExtent);
    const double g = 2 * unit + 0.015;
    double cell = (1 - 2 * g) / n;
    if (10 * g < (1 - 2 * g) / n) {
        cell = (1 - (n + 2) * g) / n;
    }
    const float first = n == 1 ? 0.5f : static_cast<float>(cell / 2 + g);
    const float last = n == 1 ? 0.5f : static_cast<float>(1 - cell / 2 - g);
    const float width = static_cast<float>(n == 1 ? 0.6 : kBarShare * cell);
    CkColour fill = 0;
    if (!CkResolveColour(value4 >= 0 ? value4 : colours.second, &fill)) {
        fill = CkPaletteColour(colours.second);
    }
    std::vector<DkColour> fills(static_cast<std::size_t>(n), fill);
    // Horizontal bars run down from the top, in the order of the rows beside them.
    record[kBars] =
        vertical ? WRSetBargraph(graph, dataSet, base, 0, first, last, width, fills.data(), nullptr, nullptr)
                 : WRSetBargraph(graph, dataSet, base, 1, last, first, width, fills.data(), nullptr, nullptr);
    // Where bar c's centre lies, as a fraction of the window along the placement axis.
    auto centre = [&](int c) {
        const double world =
            n == 1 ? 0.5
                   : (vertical ? first + c * (last - first) / (n - 1) : last - c * (last - first) / (n - 1));
        const double f = (world + markRoom) / (1 + markRoom);
        return vertical ? left + f * (right - left) : bottom - f * (bottom - top);
    };
    const double spacing =
        n > 1 ? std::fabs(centre(1) - centre(0)) : (vertical ? right - left : bottom - top) * 0.6;
    // Names over the bars, or beside them.
    SetFont(colours.first, m.points, 400);
    for (int c = 0; c < n && names; ++c) {
        const QString name = QString::fromLatin1(set->names[c]);
        const int id = vertical ? CkCreateText(graph, centre(c), top - m.h * 1.25, name, kCkAlignCentre)
                                : CkCreateText(graph, right + 6 / W, centre(c) + 0.35 * m.h, name,
                                               kCkAlignLeft | kCkAlignBaseline);
        record[kNameLabel] = record[kNameLabel] == 0 ? id : record[kNameLabel];
    }
    // The values: under the bars, or before them.
    // Values right-aligned in cells as wide as the widest value of the scale, so that each
    // stands centred on its bar.
    const int chars = m.digits;
    const QString widest = CkNumberText(std::max(std::fabs(low), std::fabs(high)), decimals);
    const int valueWidth = metrics.horizontalAdvance(widest);
    if (vertical) {
        const double pitch = spacing * W;
        const double x1 = centre(0) + (valueWidth / 2.0 - pitch) / W;
        const double x2 = x1 + (m.height + n * pitch) / W;
        record[kValues] =
            WRSetDynText(graph, dataSet, -1, static_cast<float>(x1), static_cast<float>(bottom + 0.01),
                         static_cast<float>(x2), 0, -1, 0, nullptr, -1, 1, chars, decimals, 0, 0);
    } else {
        // One row per bar, over the stretch the bars take (the marks have the rest).
        const double y1 = centre(0) - spacing / 2, y2 = centre(n - 1) + spacing / 2;
        record[kValues] =
            WRSetDynText(graph, dataSet, -1, 0.01f, static_cast<float>(y1), static_cast<float>(left - 0.01),
                         static_cast<float>(y2), -1, 0, nullptr, -1, 0, chars, decimals, 0, 0);
    }
    if (alarms) {
        const int shown[kAlarmEntryCount] = {1, 1, 1, 0, 0};
        const int markColours[kAlarmEntryCount] = {colours.setpoint, colours.high, colours.low, colours.high,
                                                   colours.low};
        WRSetAlarmMarks(graph, dataSet, record[kValueAxis], vertical ? kSideRight : kSideAbove,
                        std::max(kMinPoints, m.points - 1), shown, 1, markColours, nullptr);
        const int alarmColours[kAlarmColours] = {
            colours.first, colours.high, colours.low, colours.high, colours.low, 5, 5, 12};
        if (vertical) {
            // A row under the values, one text under each bar.
            const double y2 = 0.99, y1 = y2 - line;
            record[kAlarmText] =
                WRSetAlarmText(graph, dataSet, -1, static_cast<float>(centre(0) - spacing / 2),
                               static_cast<float>(y1), static_cast<float>(centre(n - 1) + spacing / 2),
                               static_cast<float>(y2), -1, 1, -1, "OK", alarmColours, 6, kSideBySide);
        } else {
            // A column after the names, one text beside each bar.
            const double x1 = right + (longestName + 16) / W;
            record[kAlarmText] = WRSetAlarmText(
                graph, dataSet, -1, static_cast<float>(x1), static_cast<float>(centre(0) - spacing / 2),
                0.97f, static_cast<float>(centre(n - 1) + spacing / 2), -1, 1, -1, "OK", alarmColours, 0, 0);
        }
        record[kAlarmsMade] = record[kAlarmText] != 0 ? 1 : 0;
    }
    if (set->name[0] != '\0') {
        SetFont(colours.second, std::min(kMaxPoints + 2, m.points + 2), 700);
        record[kTitle] = CkCreateText(graph, 0.5, 0.015, QString::fromLatin1(set->name), kCkAlignCentre);
    }
    if (context != nullptr) {
        context->font = savedFont;
        context->line = savedLine;
    }
    if (ids != nullptr) {
        for (int k : {kPlacementAxis, kNameLabel, kFrame, kBars, kValueAxis, kTitle, kValues, kAlarmsMade,
                      kAlarmText}) {
            ids[k] = record[k];
        }
    }
    return record[kBars];
}

extern "C" DK_API int WRSetAutoBargraph(CkGraph* graph, int dataSet, float low, float high, float base,
                                        int orientation, int* ids, float setpoint, float highAlarm,
                                        float lowAlarm, int value1, int value2, int value3, int value4) {
    return WRSetAutoBargraph2(graph, dataSet, low, high, base, orientation, ids, -1, setpoint, highAlarm,
                              lowAlarm, value1, value2, value3, value4);
}
