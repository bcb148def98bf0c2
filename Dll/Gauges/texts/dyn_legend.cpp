// Dynamic legends: creation, drawing from the linked object's colours, and the item layout of
// multi-item texts.

#include "texts/dyn_legend.h"

#include "bars/bar_graph.h"
#include "core/errors.h"
#include "core/plotting.h"
#include "datasets/data_set.h"
#include "meters/meter.h"
#include "scrolling/scroll_graph.h"
#include "texts/dyn_text.h"

#include <QFontMetrics>
#include <cstring>

namespace dk {
namespace {

// Creates legends and draws each entry from the current colours of the object they are linked to,
// so a recoloured trace needs no change to the legend. CreateLegend takes the texts, measures them
// and fixes the rectangle; without a dynamic object to link to it makes a plain Chartkit legend
// instead. Paint finds the linked object by id every time, asks LegendSymbol what kind of sample
// an entry gets and ItemCoords where it goes. ItemCoords also serves dynamic texts and the
// exported TextItemCoords, so that all of them agree on the layout.
enum Symbol : int {
    kNothing = 0,
    kColourOnly = 1,
    kFilledLine = 2,
    kLine = 3,
    kMarker = 5,
    kBar = 6,
    kArea = 7,
    kMeterColour = 110
};
// Positions in the styles array. A negative frame colour or background switches that part off, and
// a negative text colour lets each entry use the colour of its trace.
enum StyleIndex : int { kFrameColour = 0, kFrameWidth = 1, kTextColour = 2, kBackground = 3, kLayout = 4 };
// Offsets from an item's middle as fractions of the text height h, in whole pixels. The text's
// baseline lies 5/13 h below the middle, 10 pixels for h = 26. A filled sample starts at 8/15 h
// minus h, 7 pixels above the middle for h = 15.
constexpr int kBaselineNum = 5, kBaselineDen = 13;
constexpr int kSampleTopNum = 8, kSampleTopDen = 15;

// Bars and areas share the filled sample; every kind other than these and a line is shown as a
// marker.
int TraceSymbol(int kind) {
    return kind == kPlotLine ? kLine : (kind == kPlotBars || kind == kPlotArea ? kFilledLine : kMarker);
}

// The bound set of the kinds that bind one (panels, grids, labels and controls have none).
const DynDataSet* SetOfLinked(const CkObject* object) {
    // The type test has to come before the cast below, as objects under kFirstDynType are not
    // DynObjects.
    if (object == nullptr || object->type < kFirstDynType || object->type == DK_DYN_GRID ||
        object->type == DK_TIME_LABELS || object->type == DK_ANNUNCIATOR ||
        object->type == DK_CHILD_CONTROL) {
        return nullptr;
    }
    return static_cast<const DynObject*>(object)->dataSet;
}

int EntriesOf(const CkObject& linked, const DynDataSet& set) {
    if (linked.type == DK_SCROLL_GRAPH) {
        return static_cast<const ScrollGraph&>(linked).channels;
    }
    // An XY graph uses two channels per trace, so 8 channels give 4 entries.
    return linked.type == DK_XY_GRAPH ? set.channels / 2 : set.channels;
}

// Where item `item` of a text object lies, by the layout rules shared with dynamic texts.
QPoint ItemCoords(const CkGraph& graph, const CkObject& object, int item, int alignment) {
    const QRect r = object.rect;
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const bool legend = object.type == kCkKindLegend;
    int h = CkPointsToHeight(object.font.points);
    // These defaults treat an object as a single item filling its rectangle; they stay in force
    // for plain legends and for dynamic texts of other subtypes.
    int entries = 1, pitch = 0, mh = 0;
    bool horizontal = false, textOnly = false;
    if (legend && object.subtype == kDynLegendSubtype) {
        const auto& l = static_cast<const DynLegend&>(object);
        entries = static_cast<int>(l.texts.size());
        h = l.h;
        pitch = l.pitch;
        horizontal = l.Horizontal();
        textOnly = l.TextOnly();
    } else if (object.type == DK_DYN_TEXT && object.subtype == 1) {
        const auto& t = static_cast<const DynText&>(object);
        entries = t.Items();
        h = t.h;
        pitch = t.pitch;
        mh = t.mh;
        horizontal = t.horizontal != 0;
    }
    const int g = h;
    if (entries <= 0) {
        return {x1, y1};  // no entries: the box's corner
    }
    // Stacked items share the height equally and y is the middle of the row. From 100 to 160 with
    // three entries, rh is 20 and item 1 lies at 130. Legends are indented by a full text height,
    // texts by half of one.
    if (!horizontal) {
        int x = legend ? x1 + g : x1 + g / 2;
        if (alignment == kCkAlignCentre) {
            x = (x1 + x2) / 2;
        } else if (alignment == kCkAlignRight) {
            x = x2 - g / 2 - mh;
        }
        const int rh = (y2 - y1) / entries;
        return {x, y1 + item * rh + rh / 2};
    }
    // The natural pitch is widened so that the entries spread over the full width. During copying
    // the stored pitch is used as it is. The cast holds because an object of the legend kind only
    // gets here as a DynLegend.
    if (legend && !graph.copying) {
        const auto& l = static_cast<const DynLegend&>(object);
        pitch = (textOnly ? g : 5 * g) + l.textWidth;
        pitch = std::max(pitch, (x2 - x1) / entries);
    }
    const int usable = x2 - x1 - 2 * mh;
    // k is the number of items that fit in one row, and rows is rounded up. With 300 usable
    // pixels, a pitch of 90 and 7 entries, k is 3 and there are 3 rows; item 4 goes to the second
    // column of the second row. k is 0 when not even one fits, and must then be kept out of the
    // division and the remainder.
    const int k = pitch > 0 ? usable / pitch : 0;
    const int rows = k == 0 ? entries : (entries - 1) / k + 1;
    const int rh = (y2 - y1) / std::max(1, rows);
    int x = 0, y = 0;
    if (k == 0) {
        x = x1 + item * pitch + g;
        y = y1 + item * rh + rh / 2;
    } else {
        x = x1 + (item % k) * pitch + g;
        y = y1 + (item / k) * rh + rh / 2;
    }
    if (alignment == kCkAlignCentre) {
        x += pitch / 2 - g / 2;
    } else if (alignment == kCkAlignRight) {
        x += pitch - g;
    }
    return {x + mh, y};
}

}  // namespace

// Chooses the sample by the linked object's type and, for scroll and XY graphs, by its subtype.
// Subtypes 13 to 16 mix plot kinds, so there the entry's own trace decides. Texts and meters get a
// code for which Paint draws no sample, just coloured text.
int LegendSymbol(const CkObject* linked, int entry) {
    if (linked == nullptr) {
        return kNothing;
    }
    switch (linked->type) {
        case DK_SCROLL_GRAPH:
        case DK_XY_GRAPH: {
            const auto& scroll = static_cast<const ScrollGraph&>(*linked);
            // Keeps the index inside the per-channel arrays whatever entry is asked for.
            const int c = std::clamp(entry, 0, kMaxChannels - 1);
            switch (linked->subtype) {
                case 1:
                case 3:
                case 4:
                case 7:
                case 12:
                    return kLine;
                case 2:
                    return kBar;
                case 13:
                case 14:
                case 15:
                case 16:
                    return TraceSymbol(scroll.plotKinds[c]);
                default:
                    return kColourOnly;
            }
        }
        case DK_BAR_GRAPH:
            return kBar;
        case DK_DYN_TEXT:
            return kColourOnly;
        case DK_METER:
            return kMeterColour;
        default:
            return kNothing;
    }
}

// Caches the text height, the widest text and the natural pitch of an item. CreateLegend needs h
// for the automatic height, so it calls this before setting the rectangle; Paint repeats it when
// the font size has changed.
void DynLegend::Measure() {
    QFont f = CkQFont(font);
    h = CkPointsToHeight(font.points);
    const QFontMetrics metrics(f);
    textWidth = 0;
    for (const std::string& text : texts) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(QString::fromLatin1(text.c_str())));
    }
    // With a sample, the text starts 4.5 h into the item: h of indent, 2 h of sample and 1.5 h of
    // gap. The 5 h leave another half h after the text.
    pitch = textWidth + (TextOnly() ? h : 5 * h);
}

void DynLegend::Paint(CkGraph& graph, QPainter& painter) {
    // Not while copying, so that the copy keeps the measurements already stored.
    if (h != CkPointsToHeight(font.points) && !graph.copying) {
        Measure();
    }
    const QFont f = CkQFont(font);
    painter.setFont(f);
    // Background and frame
    CkColour fill = kCkWhite;
    const bool filled = styles[kBackground] >= 0 && CkResolveColour(styles[kBackground], &fill);
    CkColour frame = kCkBlack;
    const bool framed = styles[kFrameColour] >= 0 && CkResolveColour(styles[kFrameColour], &frame);
    if (filled) {
        // Highlighting inverts the 24 colour bits: 0x00FF00 becomes 0xFF00FF.
        painter.fillRect(rect, CkQColor(highlight != 0 ? ~fill & 0xFFFFFF : fill));
    }
    if (framed) {
        const QPen pen = CkPenOf(frame, FrameWidth());
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so moving the frame in by half its width keeps it inside
        // the rectangle.
        const double inset = pen.widthF() / 2.0;
        painter.drawRect(QRectF(rect).adjusted(inset, inset, -inset, -inset));
    }
    const CkObject* object = CkObjectById(&graph, linked);
    // If the linked object is gone or of another type, the background and frame remain and no
    // entries are drawn.
    if (object == nullptr ||
        (object->type != DK_SCROLL_GRAPH && object->type != DK_XY_GRAPH && object->type != DK_BAR_GRAPH &&
         object->type != DK_DYN_TEXT && object->type != DK_METER)) {
        return;
    }
    const int g = h;
    // o is the sample's width, and the text is drawn at x + 1.5 g + o. Without samples it turns
    // negative to take that gap back: in a vertical legend the text starts exactly at x, in a
    // horizontal one half the spare width of the pitch is put before it.
    const int o = !TextOnly() ? 2 * g : (!Horizontal() ? -(3 * g) / 2 : (pitch - textWidth) / 2 - 2 * g);
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        const QPoint item = ItemCoords(graph, *this, i, 0);
        const int x = item.x(), y = item.y();
        const int symbol = LegendSymbol(object, i);
        const int c = std::clamp(i, 0, kMaxChannels - 1);
        QColor colour = Qt::black;
        if (object->type == DK_SCROLL_GRAPH || object->type == DK_XY_GRAPH) {
            const auto& scroll = static_cast<const ScrollGraph&>(*object);
            const CkLine& line = scroll.pens[c];
            colour = CkQColor(CkColourOfIndex(line.colourIndex));
            if (!TextOnly()) {
                QPen pen = CkPen(line);
                // Thin traces are drawn at least 1.5 wide here so that their colour can be
                // recognised in a short sample.
                pen.setWidthF(std::max(1.5, pen.widthF()));
                if (symbol == kLine) {
                    painter.setPen(pen);
                    painter.drawLine(QPointF(x, y + 0.5), QPointF(x + o, y + 0.5));
                } else if (symbol == kMarker) {
                    painter.setPen(CkPenOf(CkColourOfIndex(line.colourIndex), 1));
                    // At least 2, but never more than half the text height, which keeps large plot
                    // markers inside their row.
                    const int size = std::min(h / 2, std::max(2, scroll.plotSizes[c]));
                    CkDrawMarker(painter, QPoint(x + o / 2, y),
                                 MarkerShape(scroll.plotKinds[c]) < 0 ? 1 : MarkerShape(scroll.plotKinds[c]),
                                 size, QBrush(colour));
                } else if (symbol == kFilledLine || symbol == kBar) {
                    // Graphs of subtype 2 have one bar colour for all channels; otherwise the
                    // trace's pen colour is used. The text takes the same colour as the sample.
                    const CkColour sample = object->subtype == 2
                                                ? static_cast<const ScrollGraph&>(*object).barColour
                                                : CkColourOfIndex(line.colourIndex);
                    colour = CkQColor(sample);
                    painter.setPen(CkPenOf(sample, 1));
                    painter.setBrush(colour);
                    const int top = y + kSampleTopNum * h / kSampleTopDen - h;
                    painter.drawRect(QRectF(x + 0.5, top + 0.5, o - 1, h - 1));
                }
            }
        } else if (object->type == DK_BAR_GRAPH) {
            const auto& bars = static_cast<const BarGraph&>(*object);
            colour = CkQColor(bars.fills[c]);
            if (!TextOnly()) {
                painter.setPen(CkPenOf(bars.fills[c], 1));
                painter.setBrush(CkHatchBrush(bars.hatches[c], bars.fills[c]));
                const int top = y + kSampleTopNum * h / kSampleTopDen - h;
                painter.drawRect(QRectF(x + 0.5, top + 0.5, o - 1, h - 1));
            }
        } else if (object->type == DK_DYN_TEXT && object->subtype == 1) {
            colour = CkQColor(CkColourOfIndex(static_cast<const DynText&>(*object).colours[c]));
        } else if (object->type == DK_METER) {
            // A meter may have fewer needles than the legend has entries; the surplus entries use
            // the last needle slot.
            colour =
                CkQColor(static_cast<const Meter&>(*object).needles[std::min(c, kMaxNeedles - 1)].colour);
        }
        CkColour own = 0;
        // Applied after the sample is drawn, so a fixed text colour leaves the sample in the
        // trace's colour.
        if (styles[kTextColour] >= 0 && CkResolveColour(styles[kTextColour], &own)) {
            colour = CkQColor(own);
        }
        painter.setPen(colour);
        painter.drawText(QPoint(x + (3 * g) / 2 + o, y + kBaselineNum * h / kBaselineDen),
                         QString::fromLatin1(texts[static_cast<std::size_t>(i)].c_str()));
    }
}

}  // namespace dk

using namespace dk;

namespace {

// Returns the new legend's id, or 0 if nothing can be made. A nonzero linked id that is not found
// is a failure, whereas 0 asks for a plain legend. texts holds fixed-size rows and may be null
// only with a link to a dynamic object.
int CreateLegend(CkGraph* graph, float x1, float y1, float x2, float y2, const int* styles, const char* texts,
                 bool byHandle, int linked, int last) {
    if (graph == nullptr) {
        return 0;
    }
    CkObject* object = linked != 0 ? CkObjectById(graph, linked) : nullptr;
    if (linked != 0 && object == nullptr) {
        return 0;
    }
    const QRectF fractions(QPointF(x1, y1), QPointF(x2, y2));
    if (object == nullptr || object->type < kFirstDynType) {
        // Without a live link: a plain legend of Chartkit.
        if (texts == nullptr || (!byHandle && texts[0] == '\0')) {
            return 0;
        }
        // Rows of 42 bytes up to the first empty one.
        std::vector<QString> rows;
        for (int i = 0; i < kMaxChannels; ++i) {
            const QString row =
                CkTextRows(texts + static_cast<std::ptrdiff_t>(i) * kLegendTextRow, 1, kLegendTextRow)
                    .front();
            if (row.isEmpty()) {
                break;
            }
            rows.push_back(row);
        }
        if (rows.empty()) {
            return 0;
        }
        // A plain legend has no traces to take colours from, so all rows share the text colour, or
        // palette index 0 if it is negative.
        const std::vector<CkColour> colours(rows.size(), CkColourOfIndex(styles[2] >= 0 ? styles[2] : 0));
        return CkCreateLegend(graph, fractions, rows, colours, styles[3], linked);
    }
    const DynDataSet* set = SetOfLinked(object);
    if (set == nullptr) {
        return 0;
    }
    auto legend = std::make_unique<DynLegend>();
    const int n = EntriesOf(*object, *set);
    std::copy(styles, styles + 5, legend->styles);
    legend->last = last;
    legend->linked = linked;
    for (int i = 0; i < n; ++i) {
        // Here a row is read for every entry, and an empty one does not end the list, so the block
        // must hold n rows. At most kLegendTextRow - 1 characters are taken, so a completely
        // filled row needs no terminator. Without texts the set's channel names are used.
        if (texts != nullptr) {
            const char* row = texts + static_cast<std::ptrdiff_t>(i) * kLegendTextRow;
            legend->texts.emplace_back(row, strnlen(row, kLegendTextRow - 1));
        } else {
            legend->texts.emplace_back(set->names[i], strnlen(set->names[i], sizeof set->names[i] - 1));
        }
    }
    legend->Measure();
    const QSize size = CkGraphSize(graph);
    const QPoint a = CkFractionToDevice(graph, x1, y1);
    int bottom = static_cast<int>(y2 * size.height());
    if (y2 == 0) {
        // Automatic height: one text line per row of entries.
        const int rows = legend->Horizontal() ? 1 : std::max(1, n);
        // A line takes 4/3 of the text height, plus the frame at top and bottom. Four stacked
        // entries with h = 15 and a frame width of 1 give 80 + 2 = 82 pixels.
        bottom = a.y() + 2 * legend->FrameWidth() + rows * 4 * legend->h / 3;
    }
    // QRect's corner points are inclusive, hence the - 1. Corners given in reverse order are
    // swapped by normalized.
    legend->rect = QRect(a, QPoint(static_cast<int>(x2 * size.width()) - 1, bottom - 1)).normalized();
    return CkAddObject(graph, std::move(legend));
}

}  // namespace

extern "C" DK_API int WRDynLegendPtr(CkGraph* graph, float x1, float y1, float x2, float y2, int style1,
                                     int style2, int style3, int style4, int style5, const char* texts,
                                     int linked, int last) {
    const int styles[5] = {style1, style2, style3, style4, style5};
    return CreateLegend(graph, x1, y1, x2, y2, styles, texts, false, linked, last);
}

extern "C" DK_API int WRDynLegend(CkGraph* graph, float x1, float y1, float x2, float y2, int style1,
                                  int style2, int style3, int style4, int style5,
                                  const char* const* textHandle, int linked, int last) {
    const int styles[5] = {style1, style2, style3, style4, style5};
    // Without a handle the names can still come from the linked object's data set; with neither
    // there is nothing to show.
    if (textHandle == nullptr && linked == 0) {
        return 0;
    }
    return CreateLegend(graph, x1, y1, x2, y2, styles, textHandle != nullptr ? *textHandle : nullptr, true,
                        linked, last);
}

// Gives an item's position in device pixels by the same rules Paint uses. On a null argument or an
// object that is neither a dynamic text nor a legend, x and y are left untouched, so callers
// should set them beforehand.
extern "C" DK_API void TextItemCoords(CkGraph* graph, DkObject objectHandle, int item, int alignment, int* x,
                                      int* y) {
    const auto* object = static_cast<const CkObject*>(objectHandle);
    if (graph == nullptr || object == nullptr || x == nullptr || y == nullptr ||
        (object->type != DK_DYN_TEXT && object->type != kCkKindLegend)) {
        return;
    }
    const QPoint at = ItemCoords(*graph, *object, item, alignment);
    *x = at.x();
    *y = at.y();
}
