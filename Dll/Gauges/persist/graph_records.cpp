// Records of scrolling graphs and their variants (103), XY graphs (104) and bar graphs (106).

#include "persist/persistence.h"

#include "bars/bar_graph.h"
#include "datasets/data_set.h"
#include "scrolling/scroll_graph.h"
#include "xy/xy_graph.h"

#include <QIODevice>
#include <cmath>

namespace dk {
namespace {

// Byte offsets into the fixed part of a record, shared by the three record kinds below. The word
// at byte 8 holds the subtype, which the restore functions read as Int(8) to choose a creator.
constexpr int kNumber = 12;
constexpr int kSetId = 16;

// Scrolling graphs
constexpr int kScrollFixed = 76;
// Offsets are in bytes and each field takes four, so the last one, at 72, ends at 76, which is
// kScrollFixed. SaveScrollGraph and RestoreScrollGraph both go by these numbers, so moving one
// changes the meaning of records already on disk.
enum ScrollOffset : int {
    kStep = 20,       // F20
    kKept = 24,       // F24
    kDirection = 28,  // W28
    kLineMode = 32,   // W32
    kChannels = 36,
    kChannel = 40,        // W40, scroll bar graphs
    kBarWorldWidth = 44,  // F44, scroll bar graphs
    kBarColour = 48,      // W48, scroll bar graphs
    kBarColourIndex = 52,
    kCursor = 56,         // W56, sweep graphs
    kComboBarWidth = 60,  // F60
    kComboBarValue = 64,  // F64
    kComboBarBase = 68,   // F68
    kLaneFraction = 72,   // F72
};
// XY graphs
constexpr int kXYFixed = 32;
// The pair count also gives the length of each array that follows the fixed part, while the length
// at 28 is the number of points and sizes nothing in the record.
constexpr int kXYPairs = 20;
constexpr int kXYLength = 28;
// Bar graphs
constexpr int kBarsFixed = 56;
// The fields run without a gap from 20 to 52, and the last one ends at 56, the size kBarsFixed
// gives.
enum BarOffset : int {
    kBase = 20,
    kOrientation = 24,
    kFirst = 28,
    kLast = 32,
    kWidth = 36,
    kCount = 40,
    kLineStyle = 44,
    kLineColour = 48,
    kBarLineMode = 52,
};

// The seven per-channel arrays: colour index, style and width of each channel's line, then
// plot kind, plot size (twice) and plot parameter.
struct ChannelArrays {
    // b3 takes in the second copy of the plot sizes. No creator gets it, but it has to be read so
    // that b4 comes from the right place in the file.
    std::vector<std::int32_t> a1, a2, a3, b1, b2, b3, b4;
    // Expects the file to stand just behind the fixed part and n to be checked by the caller,
    // since the resize would cut off anything beyond kMaxChannels. The order of the list is the
    // order in the file and must match WriteChannelArrays. It stops at the first array that fails,
    // leaving the later ones empty, so the contents count only when it returns true.
    bool Read(QIODevice* file, int n) {
        for (auto* array : {&a1, &a2, &a3, &b1, &b2, &b3, &b4}) {
            if (!RecordIn::ReadArray(file, n, array)) {
                return false;
            }
            array->resize(kMaxChannels, 0);  // the creators read up to 32 entries
        }
        return true;
    }
};

// Turns per-channel data into one array per property. With two channels the file gets both
// colours, then both styles, then both widths, and so on. Each input must hold at least n entries,
// and n must equal the count stored in the fixed part, because the reader sizes its arrays from
// that.
void WriteChannelArrays(RecordOut& out, const CkLine* pens, const int* kinds, const int* sizes,
                        const int* parameters, int n) {
    std::vector<std::int32_t> a1, a2, a3, b1, b2, b4;
    for (int c = 0; c < n; ++c) {
        a1.push_back(pens[c].colourIndex);
        a2.push_back(pens[c].style);
        a3.push_back(pens[c].width);
        b1.push_back(kinds[c]);
        b2.push_back(sizes[c]);
        b4.push_back(parameters[c]);
    }
    out.Array(a1);
    out.Array(a2);
    out.Array(a3);
    out.Array(b1);
    out.Array(b2);
    // The sizes go out a second time to fill the b3 place. Without this the reader would take the
    // parameters for b3 and read past the end of the record for b4.
    out.Array(b2);
    out.Array(b4);
}

// Finishes the work of RestoreTimeLabels for labels that came before their graph in the file. Such
// labels wait under the number the graph had when saved; once the graph exists, they are attached
// to its new id and leave the list. Several labels may wait for the same graph, so the loop runs
// to the end.
void AttachPendingLabels(CkGraph& graph, int savedNumber, int id) {
    auto& pending = Restoring().pendingLabels;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->graphNumber == savedNumber) {
            WRStartTimeLabelsUpdate(&graph, it->labelsId, id);
            // erase returns the entry behind the removed one, so the iterator is stepped on only
            // in the other branch. Stepping here too would skip an entry.
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

// Writes a fixed part for any scrolling subtype. Scroll bars end there, and the other subtypes are
// followed by the seven channel arrays.
bool SaveScrollGraph(QIODevice* file, CkGraph& graph, DynObject& object) {
    (void)graph;
    const auto& s = static_cast<const ScrollGraph&>(object);
    RecordOut out(DK_SCROLL_GRAPH, s.subtype, kScrollFixed);
    out.Int(kNumber, s.id);
    // While a history view is shown, the id is taken from the live set and not from the set on
    // display. A graph without a data set is saved with 0.
    out.Int(kSetId, s.dataSet != nullptr ? rtDataSetIdOf(s.historyView != 0 ? s.live : s.dataSet) : 0);
    out.Float(kStep, s.step);
    out.Float(kKept, s.kept);
    out.Int(kDirection, s.direction);
    out.Int(kLineMode, s.lineMode);
    out.Int(kChannels, s.channels);
    out.Float(kLaneFraction, s.laneFraction);
    if (s.subtype == kScrollBars) {
        out.Int(kChannel, s.selectedChannel);
        // The graph holds the bar width as a fraction of its extent, but the creator takes it in
        // world units. With direction 1, x from 2 to 12 and a fraction of 0.1, the record gets
        // 1.0; for other directions the y extent is used.
        out.Float(kBarWorldWidth,
                  static_cast<float>(s.barFraction * (s.direction == 1 ? s.x2 - s.x1 : s.y2 - s.y1)));
        out.Word(kBarColour, s.barColour);
        out.Int(kBarColourIndex, CkNearestIndex(s.barColour));
        // Scroll bars must leave before the arrays are written, since RestoreScrollGraph reads
        // none for this subtype and the next record would start in the wrong place.
        return out.WriteTo(file);
    }
    out.Int(kCursor, s.cursorColour);
    out.Float(kComboBarWidth, s.barWidth);
    out.Float(kComboBarValue, s.barValue);
    out.Float(kComboBarBase, s.barBase);
    WriteChannelArrays(out, s.pens, s.plotKinds, s.plotSizes, s.plotParameters, s.channels);
    return out.WriteTo(file);
}

// Reads the fixed part, then the arrays if the subtype has them, and calls the creator for that
// subtype with the current set. The new id differs from the saved number, so both are handed on at
// the end.
int RestoreScrollGraph(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kScrollFixed);
    if (!in) {
        return Unreadable(file);
    }
    const int subtype = in->Int(8);
    const int n = in->Int(kChannels);
    CkGraph* g = &graph;
    const int set = CurrentSet();
    const float f20 = in->Float(kStep), f24 = in->Float(kKept), f72 = in->Float(kLaneFraction);
    const int w28 = in->Int(kDirection), w32 = in->Int(kLineMode);
    int id = 0;
    if (subtype == kScrollBars) {
        id = WRSetScrollBargraph(g, set, in->Int(kChannel), f20, f24, w28, in->Float(kBarWorldWidth),
                                 in->Word(kBarColour), in->Int(kBarColourIndex));
    } else {
        ChannelArrays a;
        // The count comes from the file and is checked before it is used to size the arrays.
        // Scroll bars skip this check, as their count is not used.
        if (n < 1 || n > kMaxChannels || !a.Read(file, n)) {
            return Unreadable(file);
        }
        switch (subtype) {
            case kScrolling:
                // The creators take style, width and colour, while the file holds colour first,
                // hence the order a2, a3, a1. Apart from the logic graph, no creator here is told
                // the channel count, so they rely on the arrays being padded to full length.
                id = WRSetScrollGraph(g, set, f20, f24, w28, w32, a.a2.data(), a.a3.data(), a.a1.data());
                break;
            case kLogic:
                id = WRSetLogicGraph(g, set, f20, f24, w28, n, f72, a.a2.data(), a.a3.data(), a.a1.data());
                break;
            case kStacked:
                id =
                    WRSetStackedGraph(g, set, f20, f24, w28, w32, f72, a.a2.data(), a.a3.data(), a.a1.data());
                break;
            case kSweep:
                id = WRSetSweepGraph(g, set, f20, w28, w32, in->Int(kCursor), a.a2.data(), a.a3.data(),
                                     a.a1.data());
                break;
            case kVariableTime:
                id = WRSetVarScroll(g, set, f24, w28, w32, a.a2.data(), a.a3.data(), a.a1.data());
                break;
            case kScatter:
                // The combo creators take plot kind, colour, size, line width and parameter, so
                // a2, the line styles, is left out. The three bar values go in as value, base,
                // width, although the width comes first in the record.
                id = WRSetScrollComboGraph(g, set, f20, f24, w28, a.b1.data(), a.a1.data(), a.b2.data(),
                                           a.a3.data(), a.b4.data(), in->Float(kComboBarValue),
                                           in->Float(kComboBarBase), in->Float(kComboBarWidth));
                break;
            case kSweepScatter:
                id = WRSetSweepComboGraph(g, set, f20, w28, in->Int(kCursor), a.b1.data(), a.a1.data(),
                                          a.b2.data(), a.a3.data(), a.b4.data(), in->Float(kComboBarValue),
                                          in->Float(kComboBarBase), in->Float(kComboBarWidth));
                break;
            case kVarCombo:
                id = WRSetVarComboScroll(g, set, f24, w28, w32, a.b1.data(), a.a1.data(), a.b2.data(),
                                         a.a3.data(), a.b4.data(), in->Float(kComboBarValue),
                                         in->Float(kComboBarBase), in->Float(kComboBarWidth));
                break;
            default:
                // The arrays have been read by now, so the file already stands behind this record
                // and reading can go on with the next one.
                return 0;  // read, not re-created
        }
    }
    const int saved = in->Int(kNumber);
    // If the creator failed, waiting labels stay in the list and are not tied to id 0.
    if (id != 0) {
        AttachPendingLabels(graph, saved, id);
    }
    return Restored(graph, saved, id);
}

bool SaveXYGraph(QIODevice* file, CkGraph& graph, DynObject& object) {
    (void)graph;
    const auto& xy = static_cast<const XYGraph&>(object);
    RecordOut out(DK_XY_GRAPH, xy.subtype, kXYFixed);
    out.Int(kNumber, xy.id);
    out.Int(kSetId, xy.dataSet != nullptr ? xy.dataSet->id : 0);
    out.Int(kXYPairs, xy.channels);
    out.Int(kXYLength, xy.n);
    WriteChannelArrays(out, xy.pens, xy.plotKinds, xy.plotSizes, xy.plotParameters, xy.channels);
    return out.WriteTo(file);
}

int RestoreXYGraph(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kXYFixed);
    const int n = in ? in->Int(kXYPairs) : 0;
    ChannelArrays a;
    // The order of the tests matters: n is 0 when the fixed part could not be read, and a bad
    // count must stop before Read uses it. The limit is half of kMaxChannels, as n counts pairs.
    // Zero pairs pass here, unlike zero channels in a scrolling graph.
    if (!in || n < 0 || n > kMaxChannels / 2 || !a.Read(file, n)) {
        return Unreadable(file);
    }
    const int points = in->Int(kXYLength);
    int id = 0;
    switch (in->Int(8)) {
        case kXYLines:
            id = WRSetXYGraph(&graph, CurrentSet(), points, a.a2.data(), a.a3.data(), a.a1.data());
            break;
        case kXYScatter:
            id = WRSetXYScatterGraph(&graph, CurrentSet(), points, a.b1.data(), a.a1.data(), a.b2.data(),
                                     a.a3.data(), a.b4.data());
            break;
        default:
            return 0;
    }
    return Restored(graph, in->Int(kNumber), id);
}

bool SaveBarGraph(QIODevice* file, CkGraph& graph, DynObject& object) {
    (void)graph;
    const auto& b = static_cast<const BarGraph&>(object);
    RecordOut out(DK_BAR_GRAPH, b.subtype, kBarsFixed);
    out.Int(kNumber, b.id);
    out.Int(kSetId, b.dataSet != nullptr ? b.dataSet->id : 0);
    out.Float(kBase, b.base);
    // The record holds the creator's orientation argument, which is the reverse of the member:
    // vertical 1 is saved as 0, anything else as 1.
    out.Int(kOrientation, b.vertical != 1 ? 1 : 0);
    out.Float(kFirst, b.givenFirst);
    out.Float(kLast, b.givenLast);
    out.Float(kWidth, b.widthArgument);
    out.Int(kCount, b.count);
    out.Int(kLineStyle, b.lineStyle);
    out.Int(kLineColour, b.lineColour);
    out.Int(kBarLineMode, b.lineMode);
    // One entry per bar in each array. An outline of -1 means none, so a graph of three bars
    // without outlines stores -1, -1, -1, which RestoreBarGraph turns back into a null outline
    // argument.
    std::vector<std::int32_t> fills, hatches, outlines;
    for (int i = 0; i < b.count; ++i) {
        fills.push_back(static_cast<std::int32_t>(b.fills[i]));
        hatches.push_back(b.hatches[i]);
        // Outlines are kept, so that a restored graph looks as the saved one did.
        outlines.push_back(b.outline != 0 ? b.outlines[i].colourIndex : -1);
    }
    out.Array(fills);
    out.Array(hatches);
    out.Array(outlines);
    return out.WriteTo(file);
}

int RestoreBarGraph(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kBarsFixed);
    const int n = in ? in->Int(kCount) : 0;
    std::vector<std::int32_t> fills, hatches, outlines;
    if (!in || n < 1 || n > kMaxChannels || !RecordIn::ReadArray(file, n, &fills) ||
        !RecordIn::ReadArray(file, n, &hatches) || !RecordIn::ReadArray(file, n, &outlines)) {
        return Unreadable(file);
    }
    // Padded to full length because WRSetBargraph is not given the number of bars. The padding for
    // outlines is the same -1 that marks a bar without one.
    fills.resize(kMaxChannels, 0);
    hatches.resize(kMaxChannels, -1);
    outlines.resize(kMaxChannels, -1);
    const int set = CurrentSet();
    int id = 0;
    switch (in->Int(8)) {
        case kLineGraphSubtype:
            id =
                WRSetDynLineGraph(&graph, set, in->Int(kOrientation), in->Int(kBarLineMode),
                                  in->Float(kFirst), in->Float(kLast), in->Float(kWidth), in->Int(kLineStyle),
                                  in->Int(kLineColour), static_cast<DkColour>(fills[0]));
            break;
        case kBarSubtype: {
            std::vector<DkColour> colours(fills.begin(), fills.end());
            // One bar with an outline is enough to pass the whole array; bars without one keep
            // their -1 in it.
            const bool outlined =
                std::any_of(outlines.begin(), outlines.begin() + n, [](int c) { return c >= 0; });
            id = WRSetBargraph(&graph, set, in->Float(kBase), in->Int(kOrientation), in->Float(kFirst),
                               in->Float(kLast), in->Float(kWidth), colours.data(), hatches.data(),
                               outlined ? outlines.data() : nullptr);
            // WRSetBargraph has no arguments for the line style and colour, so they are set on the
            // finished object. The lookup also covers a failed creation, where there is no object
            // to change.
            if (auto* bars = FindAs<BarGraph>(&graph, id, DK_BAR_GRAPH)) {
                bars->lineStyle = in->Int(kLineStyle);
                bars->lineColour = in->Int(kLineColour);
            }
            break;
        }
        default:
            return 0;
    }
    return Restored(graph, in->Int(kNumber), id);
}

}  // namespace dk
