// Annunciator panels (type 109): a grid of cells, one per channel, each a box with the channel's
// name, value, units and alarm text, whose fill follows the channel's alarm state; and the
// auto-text table of a data set.

#include "texts/annunciator.h"

#include "core/errors.h"
#include "datasets/data_set.h"
#include "texts/dyn_text.h"

#include <QFontMetrics>
#include <cmath>
#include <cstring>

namespace dk {
namespace {

// Builds two displays out of ordinary graph objects: a grid of boxes with text lines per channel,
// and a table with one row per channel. WRSetAnnun3 measures the texts, derives a font scale and
// line offsets as fractions of the graph, creates the members and stores their ids in the
// Annunciator. Update later looks those ids up and recolours cells whose alarm state changed. Both
// builders pass colour, size and weight through the current context's font, so they save it first
// and put it back at the end.
constexpr int kShowName = 0, kShowValue = 1, kShowUnits = 2, kShowAlarm = 3;
constexpr int kDescriptorRow = 42;
constexpr int kBoxKindPlain = 1;
constexpr int kBoxKindDouble = 2;

}  // namespace

// Runs after the data set's states have been refreshed and touches just the cells that need a new
// fill. Members are found by id on each call, because the graph owns them and an id may have been
// cleared by Forget.
void Annunciator::Update(CkGraph& graph) {
    if (dataSet == nullptr) {
        return;
    }
    const int cells = std::min(rows * columns, dataSet->channels);
    for (int i = 0; i < cells; ++i) {
        const std::uint8_t state = dataSet->state[i];
        // An unchanged state is skipped, except on the first update, when a nonzero state is still
        // applied. Creation copies the states into lastState but draws the boxes in their normal
        // colour, so a channel already in alarm (state 1, lastState 1) would otherwise never get
        // its alarm fill.
        if (state == lastState[i] && !(firstUpdate != 0 && state != 0)) {
            continue;
        }
        lastState[i] = state;
        CkColour colour = boxColour[i];
        // The low bit is tested first, so a state with both bits set shows alarmA. A state with
        // neither of the two bits falls back to the cell's normal colour, even if other bits are
        // set.
        if ((state & AlarmBit(kLow)) != 0) {
            colour = alarmA;
        } else if ((state & AlarmBit(kHigh)) != 0) {
            colour = alarmB;
        }
        // Missing cells and members are skipped.
        if (CkObject* box = CkObjectById(&graph, boxes[i])) {
            box->SetColour(colour);
            CkInvalidate(&graph, box->rect);
        }
        if (auto* value = FindAs<DynText>(&graph, values[i], DK_DYN_TEXT)) {
            // The value text paints its own background, so it must take the box's new colour or it
            // would stand out as a patch of the old one. The flag makes the text use this colour
            // instead of a palette index.
            value->backgroundColour = colour;
            value->ownBackgroundColour = 1;
            CkInvalidate(&graph, value->rect);
        }
        // The subtype is checked before the cast because other alarm text subtypes share the type
        // DK_DYN_TEXT; 6 is the one WRSetAnnun3 requests for its cells.
        if (CkObject* alarm = CkObjectById(&graph, alarms[i]);
            alarm != nullptr && alarm->type == DK_DYN_TEXT && alarm->subtype == 6) {
            auto* text = static_cast<AlarmText*>(alarm);
            text->backgroundColour = colour;
            text->ownBackgroundColour = 1;
            CkInvalidate(&graph, text->rect);
        }
        // Name and unit texts get no new colour, but they lie on the box that was just refilled
        // and have to be drawn again on top of it.
        for (int member : {names[i], units[i]}) {
            CkRedrawObject(&graph, member);
        }
    }
    firstUpdate = 0;
}

namespace {

// Width of n characters of a text as a fraction of W: the text repeated to n characters.
double WidthOf(const QFontMetrics& metrics, const QString& text, int n, int w) {
    // At most 80 characters are measured, which bounds the string built below. A null text stands
    // for digits (n = 12 gives 012345678901), an empty one is replaced by "0" so that the loop
    // ends, and "PT-1" with n = 6 becomes "PT-1PT".
    n = std::min(n, 80);
    QString s;
    if (text.isNull()) {
        for (int i = 0; i < n; ++i) {
            s += QChar('0' + i % 10);
        }
    } else {
        const QString base = text.isEmpty() ? QStringLiteral("0") : text;
        while (s.size() < n) {
            s += base;
        }
        s = s.left(n);
    }
    // A graph without width yields 0 instead of a division by zero.
    return w > 0 ? double(metrics.horizontalAdvance(s)) / w : 0;
}

// Changes the current context's font in place, and the change lasts until the next call. Texts
// created afterwards pick it up, which is why callers set it right before creating a text. Without
// a context it does nothing.
void SetTextAttributes(int colour, int points, int weight) {
    if (RTContext* context = CkCurrent()) {
        context->font.colourIndex = colour;
        context->font.points = points;
        context->font.weight = weight;
    }
}

}  // namespace
}  // namespace dk

using namespace dk;

// Creates the panel and its members and returns the panel's id, or 0 on failure. With points at -1
// the font is scaled to fit the cells; otherwise the requested size is kept. The argument checks
// come before any change to the context, so the early returns have nothing to restore.
extern "C" DK_API int WRSetAnnun3(CkGraph* graph, int dataSet, int valueChars, int decimals, int points,
                                  const int* textColours, const int* boxColours, DkColour alarmA,
                                  DkColour alarmB, int rows, int columns, const int* show, int style) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr) {
        Report(kErrNoDataSet, kTextAfter, " - WRSetAnnun");
        return 0;
    }
    // A null show means all four lines. Otherwise exactly four flags are read, and a panel with
    // every line hidden is refused as a range error.
    int shown[4] = {1, 1, 1, 1};
    if (show != nullptr) {
        std::copy(show, show + 4, shown);
        if (shown[0] == 0 && shown[1] == 0 && shown[2] == 0 && shown[3] == 0) {
            Report(kErrRange, kTextAfter, " - WRSetAnnun");
            return 0;
        }
    }
    if (rows < 1 || columns < 1 || boxColours == nullptr) {
        Report(kErrRange, kTextAfter, " - WRSetAnnun");
        return 0;
    }
    auto panel = MakeObject<Annunciator>(graph);
    if (!panel) {
        return 0;
    }
    RTContext* context = CkCurrent();
    const CkFont savedFont = context != nullptr ? context->font : CkFont{};
    const int savedTag = context != nullptr ? context->objectTag : 0;
    Annunciator& p = *panel;
    p.dataSet = set;
    p.points = points;
    p.rows = rows;
    p.columns = columns;
    p.valueChars = valueChars;
    p.decimals = decimals;
    p.style = style;
    std::copy(std::begin(shown), std::end(shown), std::begin(p.shown));
    p.alarmA = alarmA;
    p.alarmB = alarmB;
    // One cell per channel, limited by the grid and by the size of the member arrays. A 3 by 4
    // grid on a set of 10 channels gets 10 cells and leaves the last two places empty. boxColours,
    // and textColours if given, must hold at least this many entries.
    const int cells = std::min({rows * columns, kMaxCells, set->channels});
    for (int k = 0; k < cells; ++k) {
        p.boxColour[k] = static_cast<CkColour>(boxColours[k]);
        // -1 marks a cell without a text colour of its own; it is drawn in the graph's contrast
        // colour.
        p.textColour[k] = textColours != nullptr ? textColours[k] : -1;
    }
    std::memcpy(p.lastState, set->state, sizeof p.lastState);
    // Adopt takes over ownership and leaves the unique_ptr empty, so the raw pointer is the way to
    // fill in the member ids afterwards.
    Annunciator* raw = panel.get();
    const int id = Adopt(graph, std::move(panel));
    if (context != nullptr) {
        // Objects created while the tag is 1 are marked as members of a composite. The panel
        // itself is adopted before this, and the old tag is restored at the end.
        context->objectTag = 1;
    }
    const TextDefaults d = rtGraphTextDefaults(*graph, points);
    const QSize size = CkGraphSize(graph);
    const double W = size.width(), H = size.height();
    // The frame is palette index 15, or 0 when the background is itself 15, so that it stays
    // visible.
    const int frame = d.backgroundIndex != 15 ? 15 : 0;
    const int weight = savedFont.weight;
    SetTextAttributes(d.contrast, d.points, weight);
    QFont measuring = CkQFont(context != nullptr ? context->font : CkFont{});
    QFontMetrics metrics(measuring);
    int wt = 0;
    if (shown[kShowAlarm] != 0) {
        wt = rtAlarmTextWidth(*set, measuring);
    }
    if (shown[kShowName] != 0) {
        // The names of all channels are measured, not just those that get a cell, so a set with
        // more channels than cells may end up with a smaller font.
        for (int c = 0; c < set->channels; ++c) {
            wt = std::max(wt, metrics.horizontalAdvance(QString::fromLatin1(set->names[c])));
        }
    }
    if (shown[kShowUnits] != 0) {
        wt = std::max(wt, metrics.horizontalAdvance(QString::fromLatin1(set->units)));
    }
    const double fx = 1, fy = 1;
    // Pixels become a fraction of the graph's width here. From this point sizes are fractions, the
    // unit in which the members are placed.
    double tw = wt / W / fx;
    double valueWidth = WidthOf(metrics, QString(), valueChars, size.width());
    if (shown[kShowValue] != 0) {
        tw = std::max(tw, valueWidth);
    }
    // Without a title a token height remains; with one, th is the height of the title's font,
    // three points larger than the body text, and the grid starts 1.5 th further down.
    double th = 0.001;
    if (set->name[0] != '\0') {
        SetTextAttributes(d.title, d.points + 3, 700);
        raw->title = CkCreateText(graph, 0.5, 0.005, QString::fromLatin1(set->name), kCkAlignCentre);
        th = CkPointsToHeight(d.points + 3) / H / fy;
    }
    double mx = 0.01, my = 0.01;
    // Inner margin between box edge and text: two pixels for styles 0, 3 and 4, three for style 5,
    // and one percent of the graph for the others.
    if (style == 0 || style == 3 || style == 4) {
        mx = 2 / W;
        my = 2 / H;
    } else if (style == 5) {
        mx = 3 / W;
        my = 3 / H;
    }
    const double cw = fx / columns;
    const double ch = (fy - 1.55 * th) / rows;
    int lines = 0;
    double block = 0;
    for (int s = 0; s < 4; ++s) {
        lines += shown[s] != 0 ? 1 : 0;
    }
    double gx = d.gx, gy = d.gy;
    for (int s : {kShowName, kShowValue, kShowUnits}) {
        // Each visible line among name, value and units needs 1.6 text heights. The alarm line is
        // not counted here; its 1.65 heights are added to sy whether it is shown or not.
        block += shown[s] != 0 ? 0.5 * gy + 1.1 * gy : 0;
    }
    const double iw = cw - 2 * (mx + 0.01);
    const double ih = ch - 2 * (my + 0.01);
    // sx and sy are the needed size divided by the available size, so above 1 the text is too
    // large. The floor of 1e-6 keeps a cell without usable room from giving a zero or negative
    // divisor; the font then shrinks to the one point minimum.
    const double sx = tw / std::max(1e-6, iw - gx);
    const double sy = (block + 1.65 * gy) / std::max(1e-6, ih);
    // The tighter direction decides, with five percent to spare. For sx = 1.5 and sy = 1.0, s is
    // 1.575 and a 12 point default becomes 7 points. Below 1 the same formula enlarges the text.
    // The measured widths are divided by s rather than measured again.
    const double s = points == -1 ? 1.05 * std::max(sx, sy) : 1.0;
    const int newPoints = std::max(1, static_cast<int>(d.points / s));
    gx /= s;
    gy /= s;
    const double alarmWidth = double(wt) / W / s;
    valueWidth /= s;
    // The inner height is shared equally by the visible lines. An offset moves down by lp just
    // when the line before it is shown, so hidden lines leave no gap: without a name, the value
    // takes the first slot and the units the second.
    const double lp = ih / std::max(1, lines);
    const double nameOffset = std::max(0.0, 0.5 * lp - 0.6 * gy);
    double valueOffset = shown[kShowName] != 0 ? nameOffset + lp : nameOffset;
    const double unitsOffset = shown[kShowValue] != 0 ? valueOffset + lp : valueOffset;
    double alarmOffset = shown[kShowUnits] != 0 ? unitsOffset + lp : unitsOffset;
    valueOffset -= 0.11 * gy;
    alarmOffset -= 0.11 * gy;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int k = r * columns + c;
            // Leaves just the current row; later rows start with an even larger k and stop at
            // once.
            if (k >= cells) {
                break;
            }
            // Boxes are 0.02 narrower than their column, which leaves gaps between neighbours.
            // With two columns the first spans 0.01 to 0.49 and the second 0.51 to 0.99.
            const double x1 = 0.01 + c * cw, y1 = 0.01 + 1.5 * th + r * ch;
            const double x2 = x1 + cw - 0.02, y2 = y1 + ch - 0.02;
            const int frameColour = style == 5 ? CkNearestIndex(raw->boxColour[k]) : frame;
            raw->boxes[k] =
                CkCreateBox(graph, QRectF(QPointF(x1, y1), QPointF(x2, y2)), frameColour,
                            style == 5 ? kBoxKindDouble : kBoxKindPlain, 1, raw->boxColour[k], style);
            const int colour = raw->textColour[k] >= 0 ? raw->textColour[k] : d.contrast;
            SetTextAttributes(colour, newPoints, weight);
            const double left = x1 + mx, right = x2 - mx, top = y1 + my;
            const double xc = (left + right) / 2;
            if (shown[kShowName] != 0) {
                raw->names[k] = CkCreateText(graph, xc, top + nameOffset, QString::fromLatin1(set->names[k]),
                                             kCkAlignCentre);
            }
            const int nearest = CkNearestIndex(raw->boxColour[k]);
            // The text objects take a palette index as background. It is passed on only if the
            // palette holds exactly the box's colour; a merely similar one would show as a patch,
            // so -1 is passed instead.
            const int textBackground = CkPaletteColour(nearest) == raw->boxColour[k] ? nearest : -1;
            if (shown[kShowValue] != 0) {
                const int colours[1] = {colour};
                raw->values[k] = WRSetDynText(graph, dataSet, k, static_cast<float>(xc - valueWidth / 2),
                                              static_cast<float>(top + valueOffset),
                                              static_cast<float>(xc + valueWidth / 2), 0, -1, 0,
                                              raw->textColour[k] >= 0 ? colours : nullptr, textBackground, 1,
                                              valueChars, decimals, 0, 0);
            }
            if (shown[kShowUnits] != 0) {
                raw->units[k] = CkCreateText(graph, xc, top + unitsOffset, QString::fromLatin1(set->units),
                                             kCkAlignCentre);
            }
            if (shown[kShowAlarm] != 0) {
                int alarmColours[kAlarmColours];
                // All alarm kinds get the same text colour, since in a panel the box's fill
                // signals the state.
                std::fill(std::begin(alarmColours), std::end(alarmColours), colour);
                const double half = (alarmWidth + 0.5 * gx) / 2;
                raw->alarms[k] = WRSetAlarmText(
                    graph, dataSet, k, static_cast<float>(xc - half), static_cast<float>(top + alarmOffset),
                    static_cast<float>(xc + half), 0, -1, 1, textBackground, nullptr, alarmColours, 6, 0);
            }
        }
    }
    // Makes the first Update colour the channels that were already in alarm when the panel was
    // created.
    raw->firstUpdate = 1;
    if (context != nullptr) {
        context->font = savedFont;
        context->objectTag = savedTag;
    }
    return id;
}

extern "C" DK_API int WRSetAnnun2(CkGraph* graph, int dataSet, int valueChars, int decimals, int points,
                                  const int* textColours, const int* boxColours, DkColour alarm, int rows,
                                  int columns, const int* show, int style) {
    return WRSetAnnun3(graph, dataSet, valueChars, decimals, points, textColours, boxColours, alarm, alarm,
                       rows, columns, show, style);
}

extern "C" DK_API int WRSetAnnun(CkGraph* graph, int dataSet, int valueChars, int decimals,
                                 const int* textColours, const int* boxColours, DkColour alarm, int rows,
                                 int columns, const int* show, int style) {
    // The -1 asks for the font size to be fitted to the cells.
    return WRSetAnnun3(graph, dataSet, valueChars, decimals, -1, textColours, boxColours, alarm, alarm, rows,
                       columns, show, style);
}

namespace {

// Shared lookup of the getters: a non-null single selects a plain member, otherwise cell indexes
// the list. It returns 0 for a null graph, an unknown id, an object of another type (also
// reported) or a cell out of range. A hidden line's id is 0 as well, so callers cannot tell these
// cases apart.
int MemberOf(CkGraph* graph, int id, int cell, int Annunciator::*single,
             int (Annunciator::*list)[kMaxCells]) {
    if (graph == nullptr) {
        return 0;
    }
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr || object->type != DK_ANNUNCIATOR) {
        if (object != nullptr) {
            CkWrongType(object);
        }
        return 0;
    }
    auto* panel = static_cast<Annunciator*>(object);
    if (single != nullptr) {
        return panel->*single;
    }
    return cell >= 0 && cell < kMaxCells ? (panel->*list)[cell] : 0;
}

}  // namespace

extern "C" DK_API int WRGetAnnVal(CkGraph* graph, int id, int cell) {
    return MemberOf(graph, id, cell, nullptr, &Annunciator::values);
}
extern "C" DK_API int WRGetAnnAlm(CkGraph* graph, int id, int cell) {
    return MemberOf(graph, id, cell, nullptr, &Annunciator::alarms);
}
extern "C" DK_API int WRGetAnnUnits(CkGraph* graph, int id, int cell) {
    return MemberOf(graph, id, cell, nullptr, &Annunciator::units);
}
extern "C" DK_API int WRGetAnnTag(CkGraph* graph, int id, int cell) {
    return MemberOf(graph, id, cell, nullptr, &Annunciator::names);
}
extern "C" DK_API int WRGetAnnTitle(CkGraph* graph, int id) {
    return MemberOf(graph, id, 0, &Annunciator::title, nullptr);
}

// Lays out the table in columns from left to right and returns the id of the value text. The flags
// in show stand for names, units, setpoint, alarm and descriptor; the value column has no flag and
// is always drawn.
extern "C" DK_API int WRSetAutoText2(CkGraph* graph, int dataSet, int valueChars, int decimals, int points,
                                     const int* colours, const char* descriptors, const int* show, int* ids) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr) {
        Report(kErrNoDataSet, kTextAfter, " - WRSetAutoText");
        return 0;
    }
    int shown[5] = {1, 1, 1, 1, 1};
    if (show != nullptr) {
        std::copy(show, show + 5, shown);
    }
    if (descriptors == nullptr) {
        shown[4] = 0;
    }
    const TextDefaults d = rtGraphTextDefaults(*graph, points);
    RTContext* context = CkCurrent();
    const CkFont savedFont = context != nullptr ? context->font : CkFont{};
    const QSize size = CkGraphSize(graph);
    const int n = set->channels;
    SetTextAttributes(d.contrast, d.points, savedFont.weight);
    const QFontMetrics metrics(CkQFont(context != nullptr ? context->font : CkFont{}));
    // Starting from the header word guarantees that the column is at least as wide as its heading.
    // Texts are compared by character count, not by pixel width.
    QString longestAlarm = QStringLiteral("ALARM");
    for (int c = 0; c < n; ++c) {
        for (int kind = 0; kind < kAlarmKinds; ++kind) {
            const char* text = nullptr;
            WRGetAlarmCh(dataSet, c, kind, nullptr, nullptr, &text);
            if (text != nullptr && std::strlen(text) > static_cast<std::size_t>(longestAlarm.size())) {
                longestAlarm = QString::fromLatin1(text);
            }
        }
    }
    QString longestDescriptor = QStringLiteral("DESCRIPTOR");
    const std::vector<QString> rows = CkTextRows(descriptors, n, kDescriptorRow);
    for (const QString& row : rows) {
        if (row.size() > longestDescriptor.size()) {
            longestDescriptor = row;
        }
    }
    const int W = size.width();
    const double g = d.gx, v = d.gy;
    const double names = shown[0] != 0 ? WidthOf(metrics, QString::fromLatin1(set->names[0]), 32, W) : 0;
    // Each x is the left edge of a column: value, units, setpoint, alarm, descriptor. A hidden
    // column adds no width, so the next one starts at the same place.
    double xv = names + g;
    double xu = xv + WidthOf(metrics, QString(), valueChars, W) + g;
    double xs =
        shown[1] != 0
            ? xu + WidthOf(metrics, QString::fromLatin1(set->units), int(std::strlen(set->units)), W) + g
            : xu;
    double xa = shown[2] != 0 ? xs + WidthOf(metrics, QString(), valueChars, W) + g : xs;
    double xd = shown[3] != 0 ? xa + WidthOf(metrics, longestAlarm, int(longestAlarm.size()) + 1, W) + v : xa;
    // Headers are bold: the widest column needs a little more than its normal text.
    constexpr double kBoldAllowance = 1.08;
    const double total =
        kBoldAllowance *
        (xd + (shown[4] != 0 ? WidthOf(metrics, longestDescriptor, int(longestDescriptor.size()), W) : 0));
    double th = CkPointsToHeight(d.points * 4 / 3) / double(size.height());
    const double totalHeight = th + 2.2 * v + 1.15 * n * v;
    // Scales the table to the whole graph in both directions. With a total width of 1.25 and a
    // height of 0.9, s is 1.25, so 10 points become 8 and a column at 0.30 moves to 0.24.
    const double s = points == -1 ? std::max(total, totalHeight) : 1.0;
    const int newPoints = std::max(1, static_cast<int>(d.points / s));
    xv /= s, xu /= s, xs /= s, xa /= s, xd /= s;
    const double gs = g / s, vs = v / s;
    SetTextAttributes(d.title, newPoints * 4 / 3, 700);
    const int title = CkCreateText(graph, 0.01, 0.005, QString::fromLatin1(set->name), kCkAlignLeft);
    // Recomputed from the final size, because newPoints was cut to a whole number and the title
    // takes 4/3 of it.
    th = CkPointsToHeight(newPoints * 4 / 3) / double(size.height());
    SetTextAttributes(d.contrast, newPoints, savedFont.weight);
    const double top = th + 2.2 * vs, bottom = 1 - vs;
    // Channel -1, where the panel passes a cell's number, makes one text object cover the whole
    // column. It is created before the legend, which links to its id.
    const int value = WRSetDynText(graph, dataSet, -1, static_cast<float>(xv), static_cast<float>(top),
                                   static_cast<float>(xu - gs), static_cast<float>(bottom), -1, 0, colours,
                                   d.backgroundIndex, 0, valueChars, decimals, 0, 0);
    const int bg = d.backgroundIndex;
    // Entries that would vanish into the background are swapped. On background 4 or 12 the second
    // and fourth become 14; on 1 or 9 the third and fifth become 13.
    const int alarmColours[kAlarmColours] = {d.contrast,
                                             bg == 4 || bg == 12 ? 14 : 4,
                                             bg == 1 || bg == 9 ? 13 : 1,
                                             bg == 4 || bg == 12 ? 14 : 12,
                                             bg == 1 || bg == 9 ? 13 : 9,
                                             11,
                                             11,
                                             11};
    int alarm = 0;
    if (shown[3] != 0) {
        alarm = WRSetAlarmText(graph, dataSet, -1, static_cast<float>(xa), static_cast<float>(top),
                               static_cast<float>(xd), static_cast<float>(bottom), -1, 1, bg, nullptr,
                               alarmColours, 0, 0);
    }
    const double pitch = (bottom - top) / n;
    int legend = 0;
    if (shown[0] != 0) {
        // The names column keys the value column: each name in its value's colour.
        legend = WRDynLegendPtr(graph, 0.005f, static_cast<float>(top), static_cast<float>(xv),
                                static_cast<float>(bottom), -1, 0, -1, bg, 0, nullptr, value, 0);
    }
    // The set has one setpoint, so the same text is repeated in each row. It is plain text, formed
    // once at creation.
    const QString setpoint = CkNumberText(set->setpoint, decimals);
    for (int c = 0; c < n; ++c) {
        // Baseline of row c: the row's middle, lowered a little so that the letters look centred.
        // With top 0.2, bottom 0.96 and four channels the pitch is 0.19, and the first two rows
        // sit at 0.31 and 0.50.
        const double y = top + 0.5 * pitch + 0.015 + c * pitch;
        if (colours != nullptr) {
            SetTextAttributes(colours[c], newPoints, savedFont.weight);
        }
        if (shown[1] != 0) {
            CkCreateText(graph, xu, y, QString::fromLatin1(set->units), kCkAlignLeft | kCkAlignBaseline);
        }
        if (shown[2] != 0) {
            CkCreateText(graph, xa - 0.5 * gs, y, setpoint, kCkAlignRight | kCkAlignBaseline);
        }
        if (shown[4] != 0 && static_cast<std::size_t>(c) < rows.size()) {
            CkCreateText(graph, xd, y, rows[static_cast<std::size_t>(c)], kCkAlignLeft | kCkAlignBaseline);
        }
    }
    SetTextAttributes(d.contrast, newPoints, 700);
    // The headings lie between the title and the first row, which starts 2.2 vs below the title's
    // height.
    const double header = th + 0.6 * vs;
    if (shown[0] != 0) CkCreateText(graph, gs, header, QStringLiteral("TAG"), kCkAlignLeft);
    CkCreateText(graph, xu - gs, header, QStringLiteral("VALUE"), kCkAlignRight);
    if (shown[1] != 0) CkCreateText(graph, xu, header, QStringLiteral("UNITS"), kCkAlignLeft);
    if (shown[2] != 0) CkCreateText(graph, xa - 0.5 * gs, header, QStringLiteral("SETP"), kCkAlignRight);
    if (shown[3] != 0) CkCreateText(graph, xa + 0.5 * gs, header, QStringLiteral("ALARM"), kCkAlignLeft);
    if (shown[4] != 0) CkCreateText(graph, xd, header, QStringLiteral("DESCRIPTOR"), kCkAlignLeft);
    if (context != nullptr) {
        context->font = savedFont;
    }
    // The caller's array must have room for four ids. A hidden legend or alarm column is reported
    // as 0.
    if (ids != nullptr) {
        ids[0] = title;
        ids[1] = legend;
        ids[2] = value;
        ids[3] = alarm;
    }
    return value;
}

extern "C" DK_API int WRSetAutoText(CkGraph* graph, int dataSet, int valueChars, int decimals,
                                    const int* colours, const char* descriptors, const int* show, int* ids) {
    return WRSetAutoText2(graph, dataSet, valueChars, decimals, -1, colours, descriptors, show, ids);
}
