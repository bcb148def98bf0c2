// Records of alarm lines (100), alarm marks (101), dynamic grids (102) and time labels (105).

#include "persist/persistence.h"

#include "alarms/alarm_objects.h"
#include "core/errors.h"
#include "datasets/data_set.h"
#include "scrolling/scroll_graph.h"
#include "timeaxis/dyn_grid.h"
#include "timeaxis/time_labels.h"

#include <QIODevice>

namespace dk {
namespace {

// The number is at 12 in the four records here. Byte 16 holds the set id only for alarm lines and
// marks; grids keep their axis there and time labels their font.
constexpr int kNumber = 12;
constexpr int kSetId = 16;

// Alarm lines
constexpr int kLinesFixed = 52;
// The shown flags start at 20, four bytes per entry, and the period follows at 40, which leaves
// room for five entries. A larger kAlarmEntries would run into the period.
constexpr int kLinesShown = 20, kLinesPeriod = 40, kLinesDirection = 44, kLinesCount = 48;
// Alarm marks
constexpr int kMarksFixed = 144;
// Five flags fit between 20 and 40 here as well. The texts are the last part: five slots of 16
// bytes from 64 end at 144, the size kMarksFixed gives.
constexpr int kMarksShown = 20, kMarksCount = 40, kMarksSize = 44, kMarksAxis = 48, kMarksDirection = 52,
              kMarksSide = 56, kMarksPoints = 60, kMarksTexts = 64;
constexpr int kMarkText = 16;
// Dynamic grids
constexpr int kGridFixed = 56;
constexpr int kGridAxis = 16, kGridPeriod = 20, kGridMajorOn = 24, kGridMinorOn = 28, kGridMajorStyle = 32,
              kGridMajorWidth = 36, kGridMajorColour = 40, kGridMinorStyle = 44, kGridMinorWidth = 48,
              kGridMinorColour = 52;
// Time labels
constexpr int kLabelsFixed = 212;
// The font takes the 64 bytes from 16 to 80. The text starts at 112 and its 84 bytes end at 196,
// right where kLabelsStart begins, so neither can grow without moving the fields behind it.
constexpr int kLabelsFont = 16, kLabelsAxis = 80, kLabelsPosition = 84, kLabelsFormat = 88,
              kLabelsPrecision = 92, kLabelsLastMode = 96, kLabelsPrecisionGiven = 100, kLabelsFollows = 104,
              kLabelsText = 112, kLabelsStart = 196, kLabelsHours = 200, kLabelsMinutes = 204,
              kLabelsSeconds = 208;
constexpr int kLabelsTextWidth = 84;

}  // namespace

// The flags go into the fixed part, the pens into three arrays behind it. Entries that are off
// still take a place in each array, filled with 0, so that index e means the same entry
// everywhere.
bool SaveAlarmLines(QIODevice* file, CkGraph& graph, DynObject& object) {
    (void)graph;
    const auto& lines = static_cast<const AlarmLines&>(object);
    RecordOut out(DK_ALARM_LINES, lines.subtype, kLinesFixed);
    out.Int(kNumber, lines.id);
    out.Int(kSetId, lines.dataSet != nullptr ? lines.dataSet->id : 0);
    std::vector<std::int32_t> widths, colours, styles;
    for (int e = 0; e < kAlarmEntries; ++e) {
        const AlarmEntryView& entry = lines.entries[e];
        const bool shown = entry.enabled != 0;
        out.Int(kLinesShown + 4 * e, entry.enabled);
        widths.push_back(shown ? entry.pen.width : 0);
        colours.push_back(shown ? entry.pen.colourIndex : 0);
        styles.push_back(shown ? entry.pen.style : 0);
    }
    out.Int(kLinesPeriod, lines.period);
    out.Int(kLinesDirection, lines.orientation);
    out.Int(kLinesCount, kAlarmEntries);
    out.Array(widths);
    out.Array(colours);
    out.Array(styles);
    return out.WriteTo(file);
}

int RestoreAlarmLines(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kLinesFixed);
    std::vector<std::int32_t> widths, colours, styles;
    // The arrays have no length of their own here, so a record with another entry count is refused
    // before they are read. They must be read as widths, colours, styles, the order in which
    // SaveAlarmLines writes them.
    if (!in || in->Int(kLinesCount) != kAlarmEntries || !RecordIn::ReadArray(file, kAlarmEntries, &widths) ||
        !RecordIn::ReadArray(file, kAlarmEntries, &colours) ||
        !RecordIn::ReadArray(file, kAlarmEntries, &styles)) {
        return Unreadable(file);
    }
    int shown[kAlarmEntries];
    for (int e = 0; e < kAlarmEntries; ++e) {
        shown[e] = in->Int(kLinesShown + 4 * e);
    }
    // The creator takes styles before widths and colours, unlike the file. The three arrays have
    // the same type, so the compiler would not notice a swap.
    const int id = WRSetAlarmLines(&graph, CurrentSet(), in->Int(kLinesPeriod), in->Int(kLinesDirection),
                                   shown, styles.data(), widths.data(), colours.data());
    return Restored(graph, in->Int(kNumber), id);
}

// Flags and label texts go into the fixed part for all entries, and one array of colours follows.
// Labels are kept even for entries that are off, while their colour is saved as 0.
bool SaveAlarmMarks(QIODevice* file, CkGraph& graph, DynObject& object) {
    const auto& marks = static_cast<const AlarmMarks&>(object);
    RecordOut out(DK_ALARM_MARKS, marks.subtype, kMarksFixed);
    out.Int(kNumber, marks.id);
    out.Int(kSetId, marks.dataSet != nullptr ? marks.dataSet->id : 0);
    std::vector<std::int32_t> colours;
    for (int e = 0; e < kAlarmEntries; ++e) {
        out.Int(kMarksShown + 4 * e, marks.entries[e].enabled);
        out.Text(kMarksTexts + kMarkText * e, kMarkText, marks.entries[e].label);
        colours.push_back(marks.entries[e].enabled != 0 ? marks.entries[e].pen.colourIndex : 0);
    }
    // The axis may no longer be found; then both its number and the direction are saved as 0.
    const CkAxis* axis = CkAxisById(&graph, marks.axisId);
    out.Int(kMarksCount, kAlarmEntries);
    // The creator takes one size for all marks, so the first entry's pen width stands for the
    // whole object.
    out.Int(kMarksSize, marks.entries[0].pen.width);
    out.Int(kMarksAxis, axis != nullptr ? CkSavedNumber(&graph, axis) : 0);
    // Derived from the axis: 1 when it is found and not horizontal. RestoreAlarmMarks does not
    // read this field, since it passes the axis itself.
    out.Int(kMarksDirection, axis != nullptr && axis->horizontal == 0 ? 1 : 0);
    out.Int(kMarksSide, marks.side);
    out.Int(kMarksPoints, marks.textPoints);
    out.Array(colours);
    return out.WriteTo(file);
}

int RestoreAlarmMarks(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kMarksFixed);
    std::vector<std::int32_t> colours;
    if (!in || in->Int(kMarksCount) != kAlarmEntries || !RecordIn::ReadArray(file, kAlarmEntries, &colours)) {
        return Unreadable(file);
    }
    int shown[kAlarmEntries];
    // The labels are passed as one block with a slot of kMarkText bytes per entry. The block
    // starts out as zeros and the copy below adds no end mark, so a shorter text is ended by the
    // zeros behind it: "HI" in entry 1 fills bytes 16 and 17, and byte 18 stays 0.
    char labels[kAlarmEntries][kMarkText] = {};
    for (int e = 0; e < kAlarmEntries; ++e) {
        shown[e] = in->Int(kMarksShown + 4 * e);
        const std::string text = in->Text(kMarksTexts + kMarkText * e, kMarkText);
        std::copy(text.begin(), text.end(), labels[e]);
    }
    // The axis is given by its saved number and must have been restored before the marks, or there
    // is no new id to translate it to.
    const int id =
        WRSetAlarmMarks(&graph, CurrentSet(), RestoredObject(graph, in->Int(kMarksAxis)), in->Int(kMarksSide),
                        in->Int(kMarksPoints), shown, in->Int(kMarksSize), colours.data(), &labels[0][0]);
    return Restored(graph, in->Int(kNumber), id);
}

bool SaveDynGrid(QIODevice* file, CkGraph& graph, DynObject& object) {
    const auto& grid = static_cast<const DynGrid&>(object);
    RecordOut out(DK_DYN_GRID, 0, kGridFixed);
    out.Int(kNumber, grid.id);
    // The axis is stored by its saved number, not its id, and a grid without an axis gets 0
    // without a lookup.
    out.Int(kGridAxis, grid.axisId != 0 ? CkSavedNumber(&graph, CkObjectById(&graph, grid.axisId)) : 0);
    out.Int(kGridPeriod, grid.period);
    out.Int(kGridMajorOn, grid.major);
    out.Int(kGridMinorOn, grid.minor);
    out.Int(kGridMajorStyle, grid.majorPen.style);
    out.Int(kGridMajorWidth, grid.majorPen.width);
    out.Int(kGridMajorColour, grid.majorPen.colourIndex);
    out.Int(kGridMinorStyle, grid.minorPen.style);
    out.Int(kGridMinorWidth, grid.minorPen.width);
    out.Int(kGridMinorColour, grid.minorPen.colourIndex);
    return out.WriteTo(file);
}

int RestoreDynGrid(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kGridFixed);
    if (!in) {
        return Unreadable(file);
    }
    const int saved = in->Int(kGridAxis);
    // A saved axis number above the graph's capacity is reported as a full table and nothing is
    // created. The whole record has been read by then, so the next one can still be restored.
    if (saved > graph.capacity) {
        Report(kErrTableFull);
        return 0;
    }
    const bool major = in->Int(kGridMajorOn) != 0;
    const bool minor = in->Int(kGridMinorOn) != 0;
    // With both grids off there is nothing to draw, and the record is dropped without an error.
    if (!major && !minor) {
        return 0;
    }
    const CkLine majorPen{in->Int(kGridMajorStyle), in->Int(kGridMajorWidth), in->Int(kGridMajorColour)};
    const CkLine minorPen{in->Int(kGridMinorStyle), in->Int(kGridMinorWidth), in->Int(kGridMinorColour)};
    // WRDynGrid takes no pen argument, so the pen is made current first. The lambda keeps that
    // CurrentLine alive for just this one call.
    const int id = [&] {
        const CurrentLine pen(major ? majorPen : minorPen);
        return WRDynGrid(&graph, RestoredObject(graph, saved),
                         major && minor ? kBothGrids : (major ? kMajorGrid : kMinorGrid),
                         in->Int(kGridPeriod));
    }();
    // With both grids on, only the major pen was current during creation, so the minor pen is set
    // afterwards. For a minor grid alone this repeats the pen it was made with. Nothing is done if
    // no grid was created.
    if (auto* grid = FindAs<DynGrid>(&graph, id, DK_DYN_GRID)) {
        grid->minorPen = minorPen;
    }
    return Restored(graph, in->Int(kNumber), id);
}

// Saves the arguments of WRLabelTimeAxis, largely from the given values, together with the font
// and the graph that moves the labels on. There are no arrays behind the fixed part.
bool SaveTimeLabels(QIODevice* file, CkGraph& graph, DynObject& object) {
    const auto& labels = static_cast<const TimeLabels&>(object);
    RecordOut out(DK_TIME_LABELS, labels.subtype, kLabelsFixed);
    out.Int(kNumber, labels.id);
    out.Font(kLabelsFont, labels.font, true);
    out.Int(kLabelsAxis, CkSavedNumber(&graph, CkObjectById(&graph, labels.axisId)));
    out.Int(kLabelsPosition, labels.given.position);
    out.Int(kLabelsFormat, labels.format);
    out.Int(kLabelsPrecision, labels.given.precision);
    out.Int(kLabelsLastMode, labels.lastLabelMode);
    out.Int(kLabelsPrecisionGiven, labels.precisionGiven);
    // The scrolling graph that moves the labels on, so that a restore attaches them again.
    for (int id = 1; id <= graph.objectCount; ++id) {
        const ScrollGraph* scroll = FindScroll(&graph, id);
        // The link is held by the graph, not by the labels, so every object is tried until a
        // scrolling graph lists this labels id. The search ends with the first match, as the
        // record has room for one graph.
        if (scroll != nullptr && std::find(std::begin(scroll->timeLabels), std::end(scroll->timeLabels),
                                           labels.id) != std::end(scroll->timeLabels)) {
            out.Int(kLabelsFollows, CkSavedNumber(&graph, scroll));
            break;
        }
    }
    out.Text(kLabelsText, kLabelsTextWidth, labels.fixedText);
    out.Float(kLabelsStart, labels.given.start);
    out.Int(kLabelsHours, labels.given.hours);
    out.Int(kLabelsMinutes, labels.given.minutes);
    out.Int(kLabelsSeconds, labels.given.seconds);
    return out.WriteTo(file);
}

int RestoreTimeLabels(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kLabelsFixed);
    if (!in) {
        return Unreadable(file);
    }
    // WRLabelTimeAxis has no font argument, so the font must be current before the call.
    MakeFontCurrent(in->Font(kLabelsFont));
    // The axis gets a new id on restore: the saved number is translated.
    const int id = WRLabelTimeAxis(
        &graph, RestoredObject(graph, in->Int(kLabelsAxis)), in->Int(kLabelsPosition), in->Int(kLabelsFormat),
        in->Int(kLabelsPrecision), in->Int(kLabelsHours), in->Int(kLabelsMinutes), in->Int(kLabelsSeconds),
        in->Float(kLabelsStart), in->Int(kLabelsLastMode), in->Text(kLabelsText, kLabelsTextWidth).c_str());
    // Must come before the graph is looked up, or an id of 0 would be put in the waiting list.
    if (id == 0) {
        return 0;
    }
    // Labels and graph may come in either order. If the graph is already back, the labels are
    // attached at once. If not, they wait: labels that follow saved graph 7 are stored with 7, and
    // AttachPendingLabels picks them up when RestoreScrollGraph restores the graph with that
    // number.
    if (const int follows = in->Int(kLabelsFollows); follows > 0) {
        if (const int scroll = RestoredObject(graph, follows)) {
            WRStartTimeLabelsUpdate(&graph, id, scroll);
        } else {
            Restoring().pendingLabels.push_back({id, follows});
        }
    }
    return Restored(graph, in->Int(kNumber), id);
}

}  // namespace dk
