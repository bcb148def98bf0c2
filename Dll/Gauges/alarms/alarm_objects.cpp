// Alarm lines and alarm marks.

#include "alarms/alarm_objects.h"

#include "core/errors.h"
#include "core/primitives.h"
#include "datasets/data_set.h"

#include <QFontMetrics>
#include <cmath>

namespace dk {
namespace {

// Draws a data set's setpoint and limits as lines across the plot or as labelled triangles beside
// an axis. Geometry turns the values into device positions kept in the entries and sets the
// rectangle to repaint; painting and the hit test work from those stored positions, so Geometry
// has to run after a change of limits, scaling or data set. The two creating functions fill an
// object, run Geometry and hand it to the graph through Adopt. The remaining exported functions
// find an object through AlarmObject, and those that change an entry run Geometry again.
constexpr int kDefaultColours[kAlarmEntries] = {2, 4, 1, 12, 9};
constexpr const char* kDefaultLabels[kAlarmEntries] = {"S", "H", "L", "HH", "LL"};
// The setpoint is no alarm kind, so its 0 is only a placeholder; code must test for entry 0 before
// it uses this table for a bit or an index.
constexpr int kEntryKinds[kAlarmEntries] = {0, kHigh, kLow, kHighHigh, kLowLow};
// Equals the size of AlarmEntryView::label.
constexpr int kLabelRow = 16;
constexpr double kGlyphPerText = 1.8;
// Height of an equilateral triangle with side 1, so a mark of size 14 is about 12.1 units high.
constexpr double kTriangleHeight = 0.866;

// Reads the limits of the whole set, not those of single channels, and does not ask whether the
// kind is set up; EntryUsable answers that.
float EntryValue(const DynDataSet& set, int entry) {
    return entry == 0 ? set.setpoint : set.alarms[kEntryKinds[entry] - 1].limit;
}

}  // namespace

// A limit needs its bit in the set's kinds as well as the enabled flag, so an enabled entry stays
// hidden until that alarm is set. The setpoint has no such bit and depends on the flag alone.
bool AlarmDisplay::EntryUsable(int entry) const {
    if (dataSet == nullptr || entries[entry].enabled == 0) {
        return false;
    }
    return entry == 0 || (dataSet->kinds & AlarmBit(kEntryKinds[entry])) != 0;
}

// Invalidates the old rectangle before computing the new one and the new one afterwards; without
// the first call a moved line would leave its old image behind.
void AlarmDisplay::Geometry(CkGraph& graph) {
    CkInvalidate(&graph, rect);
    if (dataSet == nullptr) {
        rect = QRect();
        return;
    }
    const int dir = orientation == 1 ? 1 : 0;
    QRect r;
    for (int e = 0; e < kAlarmEntries; ++e) {
        entries[e].position = rtWorldToDevice(graph, *this, dir, EntryValue(*dataSet, e));
        if (!EntryUsable(e) || entries[e].position == kPenUp) {
            continue;
        }
        // Half the band around a line: a pen of width 1 gives 3, so a line at 100 claims the 7
        // units from 97 to 103.
        const int w = entries[e].pen.width + 2;
        const QRect line =
            dir == 1 ? QRect(graph.plot.left(), entries[e].position - w, graph.plot.width(), 2 * w + 1)
                     : QRect(entries[e].position - w, graph.plot.top(), 2 * w + 1, graph.plot.height());
        r = r.isNull() ? line : r.united(line);
    }
    // Stays a null rectangle when no entry can be drawn.
    rect = r;
    CkInvalidate(&graph, rect);
}

void AlarmDisplay::Rescale(CkGraph& graph, const CkAxis& axis) {
    (void)axis;
    // Positions are recomputed whichever axis changed.
    Geometry(graph);
}

int AlarmDisplay::Rebind(CkGraph& graph, DynDataSet* set) {
    if (dataSet == set) {
        return 0;
    }
    // The old set is released before the new one is bound, and Geometry comes last because it
    // reads dataSet.
    Unbind(dataSet);
    Bind(set);
    dataSet = set;
    Geometry(graph);
    return 1;
}

void AlarmLines::Paint(CkGraph& graph, QPainter& painter) {
    ClipToPlot(graph, painter);
    for (int e = 0; e < kAlarmEntries; ++e) {
        if (!EntryUsable(e) || entries[e].position == kPenUp) {
            continue;
        }
        painter.setPen(CkPen(entries[e].pen));
        // Half a unit moves the line to the middle of its device unit, so a pen of odd width
        // covers whole units.
        const double at = entries[e].position + 0.5;
        if (orientation == 1) {
            // QRect::right() is the last unit inside the rectangle, hence the 1 that takes the
            // line to the plot's far edge.
            painter.drawLine(QPointF(graph.plot.left(), at), QPointF(graph.plot.right() + 1, at));
        } else {
            painter.drawLine(QPointF(at, graph.plot.top()), QPointF(at, graph.plot.bottom() + 1));
        }
    }
}

void AlarmLines::Update(CkGraph& graph) {
    Geometry(graph);
}

// Compares only the coordinate across the line: with a line at 100, cursor values 98 to 102 hit.
// The entries are tried in order, so a setpoint at 100 wins over a high limit at 101 for a cursor
// at 101.
bool AlarmLines::HitFirstPass(CkGraph& graph, QPoint point, QRect* flash) {
    constexpr int kTolerance = 2;
    for (int e = 0; e < kAlarmEntries; ++e) {
        if (!EntryUsable(e)) {
            continue;
        }
        const int cursor = orientation == 1 ? point.y() : point.x();
        if (std::abs(entries[e].position - cursor) <= kTolerance) {
            *flash = orientation == 1
                         ? QRect(graph.plot.left(), entries[e].position - 2, graph.plot.width(), 5)
                         : QRect(entries[e].position - 2, graph.plot.top(), 5, graph.plot.height());
            return true;
        }
    }
    return false;
}

// Works like the base version, but takes the direction from the bound axis instead of orientation,
// and places the marks where that axis crosses the other direction. If the axis is gone the
// rectangle becomes empty.
void AlarmMarks::Geometry(CkGraph& graph) {
    CkInvalidate(&graph, rect);
    const CkAxis* axis = CkAxisById(&graph, axisId);
    if (dataSet == nullptr || axis == nullptr) {
        rect = QRect();
        return;
    }
    // Marks stand beside the axis: along x on a horizontal axis, along y on a vertical one.
    const bool alongX = axis->horizontal != 0;
    const int at =
        alongX ? CkWorldToDeviceY(&graph, axis->intercept) : CkWorldToDeviceX(&graph, axis->intercept);
    QRect r;
    for (int e = 0; e < kAlarmEntries; ++e) {
        entries[e].position = rtWorldToDevice(graph, *this, alongX ? 0 : 1, EntryValue(*dataSet, e));
        if (!EntryUsable(e) || entries[e].position == kPenUp) {
            continue;
        }
        // The box reaches three mark sizes each way from the point on the axis, whichever side the
        // mark is on: a glyph of 14 gives 84 by 84 units for triangle and label.
        const int extent = glyph * 3;
        const QRect mark = alongX ? QRect(entries[e].position - extent, at - extent, 2 * extent, 2 * extent)
                                  : QRect(at - extent, entries[e].position - extent, 2 * extent, 2 * extent);
        r = r.isNull() ? mark : r.united(mark);
    }
    rect = r;
    CkInvalidate(&graph, rect);
}

// Does not clip to the plot as the lines do, since marks stand beside an axis and can lie outside
// it. The place of the axis is computed anew here, while the positions along it come from
// Geometry.
void AlarmMarks::Paint(CkGraph& graph, QPainter& painter) {
    const CkAxis* axis = CkAxisById(&graph, axisId);
    if (axis == nullptr || dataSet == nullptr) {
        return;
    }
    const bool alongX = axis->horizontal != 0;
    const double at =
        alongX ? CkWorldToDeviceY(&graph, axis->intercept) : CkWorldToDeviceX(&graph, axis->intercept);
    const double s = glyph;
    const double h = s * kTriangleHeight;
    // Side: the marks point at the axis from below (0), the left (1), the right (2) or above (4).
    const double sign = side == 4 || side == 1 ? -1.0 : 1.0;
    QFont f = CkQFont(font);
    // The size has to be set before the metrics are taken, because the label offsets below depend
    // on them.
    f.setPixelSize(std::max(6, CkPointsToHeight(textPoints)));
    painter.setFont(f);
    const QFontMetrics metrics(f);
    for (int e = 0; e < kAlarmEntries; ++e) {
        if (!EntryUsable(e) || entries[e].position == kPenUp) {
            continue;
        }
        const QColor colour = CkQColor(CkColourOfIndex(entries[e].pen.colourIndex));
        const double p = entries[e].position + 0.5;
        QPolygonF triangle;
        if (alongX) {
            // The tip touches the axis and the base lies away from it. With the axis at 300 and a
            // glyph of 14, sign 1 puts the base at about 312.1 and sign -1 at about 287.9, as
            // device y grows downwards.
            triangle << QPointF(p, at) << QPointF(p - s / 2, at + sign * h)
                     << QPointF(p + s / 2, at + sign * h);
        } else {
            triangle << QPointF(at, p) << QPointF(at + sign * h, p - s / 2)
                     << QPointF(at + sign * h, p + s / 2);
        }
        painter.setPen(QPen(colour.darker(140), 1));
        painter.setBrush(colour);
        painter.drawPolygon(triangle);
        painter.setPen(colour.darker(120));
        const QString text = QString::fromLatin1(entries[e].label);
        const int w = metrics.horizontalAdvance(text);
        if (alongX) {
            // drawText takes the baseline, so the ascent is added below the triangle and the
            // descent subtracted above it to keep the text clear of it.
            const double y = sign > 0 ? at + h + metrics.ascent() + 1 : at - h - metrics.descent() - 1;
            painter.drawText(QPointF(p - w / 2.0, y), text);
        } else {
            // On the left the text width is subtracted too, so that the label ends 2 units before
            // the triangle.
            const double x = sign > 0 ? at + h + 2 : at - h - 2 - w;
            painter.drawText(QPointF(x, p + metrics.ascent() / 2.0 - 1), text);
        }
    }
}

}  // namespace dk

using namespace dk;

// Null arrays choose defaults; an array that is given must hold kAlarmEntries values. Returns 0
// when the data set is unknown or no object can be made.
extern "C" DK_API int WRSetAlarmLines(CkGraph* graph, int dataSet, int period, int orientation,
                                      const int* enabled, const int* styles, const int* widths,
                                      const int* colours) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr) {
        return 0;
    }
    auto lines = MakeObject<AlarmLines>(graph);
    if (!lines) {
        return 0;
    }
    lines->dataSet = set;
    lines->orientation = orientation;
    lines->period = static_cast<std::uint16_t>(std::max(0, period));
    for (int e = 0; e < kAlarmEntries; ++e) {
        // Without flags the setpoint, high and low entries are on, and high-high and low-low are
        // off.
        lines->entries[e].enabled = enabled != nullptr ? enabled[e] : (e < 3 ? 1 : 0);
        lines->entries[e].pen = {styles != nullptr ? styles[e] : 0, widths != nullptr ? widths[e] : 1,
                                 colours != nullptr ? colours[e] : kDefaultColours[e]};
    }
    // Geometry needs the set, the orientation and the pens, so it follows the loop.
    lines->Geometry(*graph);
    return Adopt(graph, std::move(lines));
}

extern "C" DK_API int WRSetAlarmMarks(CkGraph* graph, int dataSet, int axisId, int side, int textPoints,
                                      const int* enabled, int lineWidth, const int* colours,
                                      const char* labels) {
    DynDataSet* set = FindDataSet(dataSet);
    // The axis must exist beforehand, because the direction and place of the marks come from it.
    if (set == nullptr || CkAxisById(graph, axisId) == nullptr) {
        return 0;
    }
    auto marks = MakeObject<AlarmMarks>(graph);
    if (!marks) {
        return 0;
    }
    marks->dataSet = set;
    marks->axisId = axisId;
    marks->side = side;
    marks->textPoints = std::max(1, textPoints);
    // Cut to a whole number and kept at 1 or more: a text height of 8 gives 14.4 and so 14.
    marks->glyph = std::max(1, static_cast<int>(kGlyphPerText * CkPointsToHeight(marks->textPoints)));
    const std::vector<QString> rows = CkTextRows(labels, kAlarmEntries, kLabelRow);
    for (int e = 0; e < kAlarmEntries; ++e) {
        marks->entries[e].enabled = enabled != nullptr ? enabled[e] : (e < 3 ? 1 : 0);
        marks->entries[e].pen = {0, lineWidth, colours != nullptr ? colours[e] : kDefaultColours[e]};
        // No rows means the default labels. The temporary from toLatin1 lives until the end of the
        // statement, long enough for CopyText to read it.
        CopyText(marks->entries[e].label,
                 rows.empty() ? kDefaultLabels[e] : rows[static_cast<std::size_t>(e)].toLatin1().constData());
    }
    marks->Geometry(*graph);
    return Adopt(graph, std::move(marks));
}

namespace {

// Reports a missing object and a bad index itself, but hands a wrong type back through wrongType,
// so that the caller decides what to do about it. The type is tested before the index.
AlarmDisplay* AlarmObject(CkGraph* graph, int id, bool marksOnly, const char* text, int index,
                          bool* wrongType) {
    CkObject* object = CkObjectById(graph, id);
    *wrongType = false;
    if (object == nullptr) {
        Report(kErrNoObject, kTextAfter, text);
        return nullptr;
    }
    const bool fits = marksOnly ? object->type == DK_ALARM_MARKS
                                : object->type == DK_ALARM_LINES || object->type == DK_ALARM_MARKS;
    if (!fits) {
        *wrongType = true;
        return nullptr;
    }
    if (index < 0 || index >= kAlarmEntries) {
        Report(kErrRange, kTextAfter, text);
        return nullptr;
    }
    // The type test above makes this cast valid, as both types derive from AlarmDisplay.
    return static_cast<AlarmDisplay*>(object);
}

}  // namespace

// Accepts lines and marks alike. Gives the entry's own flag, not whether the limit is set up in
// the data set; 0 also stands for a failed lookup.
extern "C" DK_API int WRGetAlarmLineState(CkGraph* graph, int id, int line) {
    bool wrong = false;
    AlarmDisplay* display = AlarmObject(graph, id, false, " - WRGetAlmLineState", line, &wrong);
    if (wrong) {
        CkWrongType(CkObjectById(graph, id));
    }
    return display != nullptr && display->entries[line].enabled != 0 ? 1 : 0;
}

extern "C" DK_API int WREnableAlarmLine(CkGraph* graph, int id, int line, int shown) {
    bool wrong = false;
    AlarmDisplay* display = AlarmObject(graph, id, false, " - WREnableAlmLine", line, &wrong);
    if (display == nullptr) {
        return 0;
    }
    display->entries[line].enabled = shown;
    // Virtual, so marks reached through this function use their own layout.
    display->Geometry(*graph);
    return 1;
}

extern "C" DK_API int WRChangeAlarmMarks(CkGraph* graph, int id, const char* text, int mark, int shown) {
    bool wrong = false;
    AlarmDisplay* display = AlarmObject(graph, id, true, " - WRChangeAlmMarks", mark, &wrong);
    if (wrong) {
        CkWrongType(CkObjectById(graph, id));
    }
    if (display == nullptr) {
        return 0;
    }
    display->entries[mark].enabled = shown;
    // A null text keeps the present label.
    if (text != nullptr) {
        CopyText(display->entries[mark].label, text);
    }
    display->Geometry(*graph);
    return 1;
}

// The text handed out points into the object: it is valid only while the object lives, and shows
// later label changes.
extern "C" DK_API int WRGetAlarmMarks(CkGraph* graph, int id, const char** text, int mark) {
    bool wrong = false;
    AlarmDisplay* display = AlarmObject(graph, id, true, " - WRGetAlmMarks", mark, &wrong);
    if (wrong) {
        CkWrongType(CkObjectById(graph, id));
    }
    if (display == nullptr) {
        return 0;
    }
    if (text != nullptr) {
        *text = display->entries[mark].label;
    }
    return display->entries[mark].enabled;
}
