// Dynamic texts, alarm texts and messages.

#include "texts/dyn_text.h"

#include "Interfaces/LaidOutText.h"
#include "Interfaces/TextContrast.h"
#include "Interfaces/TextFitting.h"
#include "core/errors.h"
#include "datasets/data_set.h"

#include <QFontMetrics>
#include <QTransform>
#include <cmath>
#include <cstring>
#include <optional>

namespace dk {
namespace {

// Only compared for equality between ItemPosition, ItemClip and Paint: this one means the returned
// x is the right end of the text, kAlignCentreBaseline means it is the middle. In both cases y is
// the baseline.
constexpr int kAlignRightBaseline = 26;
constexpr int kSideBySide = 1;
constexpr int kAlignCentreBaseline = 30;
// Longest message text kept, in characters without the terminator; WRSetMessage cuts longer rows
// to this length.
constexpr int kMessageTextLimit = 41;

// Returns the horizontal margin and stores the vertical one in *mv. Styles 1 and 2 scale with the
// graph: at 640 x 480 the result is 6 and *mv is 1 + 4 = 5. Style 5 counts a frame width of 0 as
// 1, so its margins never fall below 3 for a non-negative width.
int Margin(int style, int frameWidth, const QSize& size, int* mv) {
    switch (style) {
        case 0:
            *mv = frameWidth;
            return frameWidth;
        case 1:
        case 2:
            *mv = 1 + static_cast<int>(0.01 * size.height());
            return static_cast<int>(0.01 * size.width());
        case 3:
        case 4:
            *mv = 2;
            return 2;
        case 5: {
            const int f = frameWidth == 0 ? 1 : frameWidth;
            *mv = f + 2;
            return f + 2;
        }
        default:
            *mv = 0;
            return 0;
    }
}

// Builds a sample as wide as a value may get: a minus, a point and chars - 1 zeros, so chars + 1
// characters in total. For chars = 5 that is "-.0000"; for 0 the cut leaves just "-", and a
// negative count gives an empty string.
QString Measured(int chars) {
    QString text = QStringLiteral("-.") + QString(std::max(0, chars - 1), QLatin1Char('0'));
    return text.left(std::max(0, chars + 1));
}

/// The colour of the box a value is written on: an annunciator's own colour, else the fill of its
/// style; none where the text stands bare on the graph.
std::optional<CkColour> BoxFill(const CkGraph& graph, const TextObject& text, int ownBackground,
                                CkColour ownColour) {
    if (ownBackground != 0) return ownColour;
    CkColour fill = graph.background;
    const bool filled = CkResolveColour(text.background, &fill);
    // Styles 1 to 5 paint a surface even when the background resolves to no colour, so they count
    // as a box as well. PaintBox makes the same distinction, and the two tests have to stay in
    // step for ReadablePen to judge against what was really painted.
    if (filled || (text.style >= 1 && text.style <= 5)) return fill;
    return std::nullopt;
}

/// The pen of a value on its box: its own colour where that reads there, else one that does.
QColor ReadablePen(const QColor& own, std::optional<CkColour> box) {
    // Without a box there is no known colour to compare with, so the pen passes through unchanged.
    return box ? CkQColor(ck::ReadableTextColour(CkFromQColor(own), *box)) : own;
}

/// Whether each pixel the painter is given is a whole number of device pixels (a screen at a
/// ratio of 1 or 2): at 1.25 or 1.5 a device pixel may lie half in one pixel and half in the next.
bool WholeDevicePixels(const QPainter& painter) {
    const QTransform t = painter.deviceTransform();
    const auto whole = [](qreal v) { return v == std::round(v); };
    // TxScale is the upper limit because a rotated or sheared painter never maps pixels onto whole
    // ones. The offset matters as much as the scale: a ratio of 1 with dx = 0.5 still straddles
    // device pixels.
    return t.type() <= QTransform::TxScale && whole(t.m11()) && whole(t.m22()) && whole(t.dx()) &&
           whole(t.dy());
}

}  // namespace

// The part of the box that the frame cannot touch, or nothing when the style has no plain area.
// Styles 1, 2 and 5 measure from frameWidth, the others from framePen.width: style 5 with a frame
// width of 2 gives an edge of 2 * 2 + 3 = 7, and an unframed plain box gives an edge of 0, that is
// the whole rect.
std::optional<QRect> TextObject::PlainInterior() const {
    // Where CkDrawFrame's edges reach: a bevel (1, 2) covers its width in pixels; a double
    // frame (5) its outer line, the gap and its inner line of the same width, which
    // antialiasing may widen by a pixel. A lamp (3, 4) is a gradient throughout.
    const int width = std::max(1, frameWidth);
    int edge = 0;
    switch (style) {
        case 1:
        case 2:
            edge = width;
            break;
        case 3:
        case 4:
            return std::nullopt;
        case 5:
            edge = 2 * width + 3;
            break;
        default:
            edge = frameFlag != 0 ? framePen.width + 1 : 0;
            break;
    }
    return rect.adjusted(edge, edge, -edge, -edge);
}

// Draws background and frame in one of three ways: just the fill when the clip lies inside the
// frame, CkDrawFrame for styles 1 to 5, or a flat fill with an outline for the rest. Paint calls
// it before the text, which would otherwise be covered.
void TextObject::PaintBox(CkGraph& graph, QPainter& painter) const {
    CkColour fill = graph.background;
    const bool filled = CkResolveColour(background, &fill);
    // A bare text has nothing behind it to draw; it stands directly on whatever the graph painted
    // there.
    if (!filled && frameFlag == 0 && style == 0) {
        return;
    }
    // A changed value repaints only its own cell, which lies inside the frame: there the box is
    // one plain fill, and the frame, whose pixels would all be clipped away, is not drawn. (The
    // clip's region, not its bounding rectangle: a paint that takes the cells of several boxes
    // at once spans the frames between them. Where device pixels straddle pixels, the clip's
    // edge pixel may hold part of the frame or of the box's edge: the clip then keeps a pixel
    // clear of the frame.)
    const std::optional<QRect> interior = PlainInterior();
    const int clear = WholeDevicePixels(painter) ? 0 : 1;
    if (interior && painter.hasClipping() &&
        interior->adjusted(clear, clear, -clear, -clear).contains(painter.clipRegion().boundingRect())) {
        // A plain box with a frame but no fill has nothing to paint inside the frame, so this path
        // then returns without drawing.
        if (filled || (style >= 1 && style <= 5)) {
            painter.fillRect(*interior, CkQColor(fill));
        }
        return;
    }
    if (style >= 1 && style <= 5) {
        CkDrawFrame(painter, rect, style, filled ? fill : graph.background, std::max(1, frameWidth),
                    std::max(1, frameWidth));
        return;
    }
    if (filled) {
        painter.fillRect(rect, CkQColor(fill));
    }
    if (frameFlag != 0) {
        QPen pen = CkPen(framePen);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Qt centres a stroke on its path, so half the pen width is taken off on every side to
        // keep the whole line inside rect. A pen of width 3 moves in by 1.5; without this, half
        // the line would fall outside the area that gets invalidated.
        const double inset = pen.widthF() / 2.0;
        painter.drawRect(QRectF(rect).adjusted(inset, inset, -inset, -inset));
    }
}

// Sets the margins and reduces rect to its top left corner, taken from the stored fractions of the
// graph size. Layout reads mh, mv and that corner, so this has to run first. Positions are cut,
// not rounded: 0.25 of a width of 801 gives 200.
void TextObject::PlaceCorner(const CkGraph& graph) {
    const QSize size = CkGraphSize(&graph);
    mh = Margin(style, framePen.width, size, &mv);
    rect = QRect(static_cast<int>(fx1 * size.width()), static_cast<int>(fy1 * size.height()), 1, 1);
}

// Shortens the box so that it ends above the object named by `above`. It must follow Layout, which
// computes the full rect afresh; that way the trimming never adds up over repeated calls, and the
// box regains its height once the other object is hidden or gone.
void TextObject::KeepAbove(const CkGraph& graph) {
    const CkObject* under = above != 0 ? CkObjectById(&graph, above) : nullptr;
    if (under == nullptr || !under->visible || under->rect.isEmpty()) {
        return;
    }
    const QRect r = under->rect;
    // Nothing to do unless the two share at least one column of pixels and the other object starts
    // at or above the bottom of this box.
    if (r.left() > rect.right() || r.right() < rect.left() || r.top() > rect.bottom()) {
        return;
    }
    // A box always keeps a legible line: where the object leaves it less, it rises.
    rect.setBottom(r.top() - 1 - ck::kLineGap);
    // QRect edges are inclusive, so a top at bottom - kLegiblePixels yields a height of
    // kLegiblePixels + 1, exactly the minimum tested here. At the upper border of the graph the
    // top stops at 0.
    if (rect.height() < ck::kLegiblePixels + 1) {
        rect.setTop(std::max(0, rect.bottom() - ck::kLegiblePixels));
    }
}

// ---- Dynamic text ----------------------------------------------------------------------------

void DynText::PlotChanged(CkGraph& graph) {
    // The order matters: the corner and margins feed Layout, and Layout's finished rect is what
    // KeepAbove trims. Starting from the fractions each time lets the box follow a changed graph
    // size.
    PlaceCorner(graph);
    Layout(graph, fx2, fy2);
    KeepAbove(graph);
}

// Works out the lower right corner and the item pitch from the corner PlaceCorner left in rect. A
// zero fx2 or fy2 means that side is sized from the content. The parameters hide the members of
// the same name, so the passed values count here. ItemPosition later recovers columns and rows
// from the resulting rect and pitch, so changes here must be matched there.
void DynText::Layout(const CkGraph& graph, float fx2, float fy2) {
    const QSize size = CkGraphSize(&graph);
    const int w = size.width();
    const int hgt = size.height();
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int g = h;
    const int lh = 4 * h / 3;
    const int n = channels;
    int x2 = 0;
    int y2 = 0;
    int rows = 1;
    bool heightSet = false;
    if (fx2 != 0) {
        x2 = static_cast<int>(fx2 * w);
        // With a given width, items side by side share the space left after one gap of g, whatever
        // their text needs; stacked items keep the natural pitch.
        pitch = horizontal != 0 ? (x2 - g - x1) / std::max(1, Items()) : g + textWidth;
    } else {
        pitch = g + textWidth;
        if (horizontal == 0 || channel >= 0) {
            x2 = x1 + 2 * mh + pitch;
        } else if (n * pitch + g + 2 * mh <= w - x1) {
            // Everything fits in one row. With h = 12, textWidth = 40 and no margin the pitch is
            // 52, so 6 channels need 6 * 52 + 12 = 324 pixels to the right of the corner.
            x2 = x1 + n * pitch + g + 2 * mh;
        } else {
            // Otherwise the row wraps at as many whole cells as fit, at least one. With 200 pixels
            // left and a pitch of 52, k is 3; 6 channels then take (6 - 1) / 3 + 1 = 2 rows and
            // the box becomes 156 wide.
            const int k = std::max(1, (w - x1) / std::max(1, pitch));
            rows = (n - 1) / k + 1;
            x2 = x1 + k * pitch + 2 * mh;
        }
        if (horizontal != 0) {
            // The height has to follow the number of rows just found, and heightSet stops the
            // general rule below from replacing it. Two rows at h = 12 (lh = 16) without margin
            // give 2 * 16 + 5 = 37. A given fy2 still overrides this.
            y2 = y1 + rows * lh + 2 * mv + lh / 3;
            heightSet = true;
        }
    }
    if (fy2 != 0) {
        y2 = static_cast<int>(fy2 * hgt);
    } else if (!heightSet) {
        if (channel >= 0) {
            y2 = y1 + 2 * mv + lh;
        } else if (horizontal == 0) {
            // Stacked values get one line each plus three quarters of a line of air: 3 channels at
            // lh = 16 take 4 * 16 - 4 = 60 pixels plus margins.
            y2 = y1 + 2 * mv + (n + 1) * lh - lh / 4;
        } else {
            y2 = y1 + 2 * mv + 4 * lh / 3;
        }
    }
    rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Gives the baseline point of one item and which end of the text it marks. ItemClip and Paint both
// go through here, so the area invalidated and the place drawn agree.
void DynText::ItemPosition(const CkGraph& graph, int item, QPoint* at, int* align) const {
    (void)graph;
    const int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
    const int g = h;
    const int b = 1;
    *align = kAlignRightBaseline;
    if (channel >= 0) {
        // A single value is centred in both directions when horizontal is set, else it is centred
        // vertically and ends at the right margin. The 5 * h / 13 moves the baseline below the
        // middle so that the digits, not the baseline, look centred: 4 pixels at h = 12.
        if (horizontal != 0) {
            *at = QPoint((x1 + x2) / 2, (y1 + y2) / 2 + 5 * h / 13);
            *align = kAlignCentreBaseline;
        } else {
            *at = QPoint(x2 - 2 * b - mh, (y1 + y2) / 2 + 5 * h / 13);
        }
        return;
    }
    if (horizontal == 0) {
        // Each channel gets an equal share of the height. With y1 = 0, y2 = 60, no margin, 3
        // channels and h = 12, rh is 20 and item 1 has its baseline at 20 + 10 + 4 = 34.
        const int rh = (y2 - 2 * mv - y1) / std::max(1, channels);
        *at = QPoint(x2 - 2 * b - mh, y1 + item * rh + rh / 2 + 5 * h / 13);
        return;
    }
    // Items side by side in wrapping rows, right-aligned in their cells.
    const int usable = x2 - x1 - 2 * mh;
    // Recovers the column count from the finished box. It is 0 when the pitch is not positive or
    // is wider than the usable width; that case is kept apart because k is a divisor below.
    const int k = pitch > 0 ? usable / pitch : 0;
    const int rows = k == 0 ? channels : (channels - 1) / k + 1;
    const int rh = (y2 - y1) / std::max(1, rows);
    int x = 0, y = 0;
    if (k == 0) {
        x = x1 + item * pitch + g;
        y = y1 + item * rh + rh / 2;
    } else {
        // Items fill row by row. With k = 3, pitch 52, h = 12 and x1 = mh = 0, item 4 lands in
        // column 1 of row 1: x is 52 + 12 = 64 and the right end comes to 64 + 52 - 12 = 104, the
        // right edge of that cell.
        x = x1 + (item % k) * pitch + g;
        y = y1 + (item / k) * rh + rh / 2;
    }
    *at = QPoint(x + pitch - g + mh, y + h / 3);
}

// The area one value may cover: from h above its baseline to h / 4 below, one pixel larger all
// round, and kept inside the frame. The width comes from textWidth and not from the present text,
// so it covers the old value and the new one alike as long as neither is wider than the measured
// sample. Update invalidates it and HitSecondPass uses it as the click target.
QRect DynText::ItemClip(const CkGraph& graph, int item) const {
    QPoint at;
    int align = 0;
    ItemPosition(graph, item, &at, &align);
    const int wv = std::max(textWidth, h);
    int left = at.x();
    if (align == kAlignCentreBaseline) {
        left = at.x() - wv / 2;
    } else {
        left = at.x() - wv;
    }
    QRect clip(QPoint(left, at.y() - h), QPoint(left + wv, at.y() + h / 4));
    clip.adjust(-1, -1, 1, 1);
    return clip.intersected(rect.adjusted(frameWidth + 1, mv + 1, -frameWidth - 1, -mv - 1));
}

// Picks the colour in order of precedence: the background colour while highlighted, then the
// linked object's present channel colour, then the object's own table. A lone channel has its
// colour in entry 0; the index is capped at 31, the last of the 32 entries.
QColor DynText::ItemColour(const CkGraph& graph, int item) const {
    const int c = ChannelOfItem(item);
    if (highlight != 0) {
        return CkQColor(CkColourOfIndex(background));
    }
    CkColour colour = kCkBlack;
    if (const DynObject* linked = FindDyn(&graph, link);
        linked != nullptr && linked->ChannelColour(c, &colour)) {
        return CkQColor(colour);
    }
    return CkQColor(CkColourOfIndex(colours[channel >= 0 ? 0 : std::min(item, 31)]));
}

QString DynText::ItemText(int item) const {
    const int c = ChannelOfItem(item);
    const float value = dataSet->last[c];
    if (dataSet->display != nullptr) {
        // The data set may supply its own wording for a value; a null result falls back to the
        // plain number with the set decimals.
        if (const char* text = dataSet->display(sequence, value, c)) {
            return QString::fromLatin1(text);
        }
    }
    return CkNumberText(value, decimals);
}

// Draws the box, then each value, and records the strings in shownTexts so that Update can tell
// what is on screen. A text without a data set shows just its box.
void DynText::Paint(CkGraph& graph, QPainter& painter) {
    if (ownBackgroundColour != 0) {
        painter.fillRect(rect, CkQColor(backgroundColour));
        if (frameFlag != 0) {
            painter.setPen(CkPen(framePen));
            painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    } else {
        PaintBox(graph, painter);
    }
    if (dataSet == nullptr) {
        return;
    }
    const QFont given = Font();
    QFont f = given;
    QString lone;
    if (channel >= 0) {
        // A lone value steps its font down until it stands whole in its box: a clipped digit
        // would show another number.
        lone = ItemText(0);
        // The fit leaves 2 pixels plus the margin on each side and one pixel above and below: a
        // box 64 wide with no margin offers the value 60 pixels.
        f = ck::RememberedFittedFont(f, lone, rect.width() - 2 * (2 + mh), rect.height() - 2,
                                     ck::kLeastDigitPixels);
    }
    const std::optional<CkColour> box = BoxFill(graph, *this, ownBackgroundColour, backgroundColour);
    for (int item = 0; item < Items(); ++item) {
        QPoint at;
        int align = 0;
        ItemPosition(graph, item, &at, &align);
        // ItemPosition reckons with the nominal height h, which no longer matches once the font
        // was stepped down. The baseline is then taken from the real metrics: an ascent of 9 and a
        // descent of 3 put it (9 - 3 + 1) / 2 = 3 pixels below the centre.
        if (channel >= 0 && f.pixelSize() != given.pixelSize()) {
            const QFontMetrics metrics(f);
            at.setY(rect.center().y() + (metrics.ascent() - metrics.descent() + 1) / 2);
        }
        QString text = channel >= 0 ? lone : ItemText(item);
        const int w = ck::LaidOutAdvance(f, text);
        const QColor own = ItemColour(graph, item);
        // A highlighted value keeps the background colour on purpose; passing it through
        // ReadablePen could change it to a contrasting one.
        painter.setPen(highlight != 0 ? own : ReadablePen(own, box));
        const int x = align == kAlignCentreBaseline ? at.x() - w / 2 : at.x() - w;
        ck::DrawLaidOut(painter, f, QPoint(x, at.y()), text);
        shownTexts[item] = std::move(text);
    }
}

// Compares strings, not numbers, so a change hidden by the rounding costs no repaint: at two
// decimals 1.231 and 1.234 both read 1.23. Each changed item invalidates its own cell, which lets
// PaintBox take its short path.
void DynText::Update(CkGraph& graph) {
    // A hidden text is drawn anew when it is shown again.
    if (dataSet == nullptr || !visible) {
        return;
    }
    for (int item = 0; item < Items(); ++item) {
        const int c = ChannelOfItem(item);
        shown[c] = dataSet->last[c];
        QString text = ItemText(item);
        if (text != shownTexts[item]) {
            // Stored at once, not when painted, so that further updates with the same text before
            // the next paint do not invalidate the cell again.
            shownTexts[item] = std::move(text);
            CkInvalidateLive(&graph, ItemClip(graph, item));
        }
    }
}

// Moves the object to another data set and returns 1, or 0 if it already uses that set. The set
// must not be null, as its channel count is read here. The channel fields come in by reference
// because the two derived text classes each hold their own.
int TextObject::RebindKeepingChannel(CkGraph& graph, DynDataSet* set, int& channel, int& channels) {
    if (dataSet == set) {
        return 0;
    }
    Unbind(dataSet);
    Bind(set);
    dataSet = set;
    channels = set->channels;
    // A channel the new set lacks becomes its last one: channel 5 on a set of 3 turns into 2. The
    // value -1, all channels, passes unchanged.
    if (channel >= channels) {
        channel = channels - 1;
    }
    CkInvalidate(&graph, rect);
    return 1;
}

int DynText::Rebind(CkGraph& graph, DynDataSet* set) {
    return RebindKeepingChannel(graph, set, channel, channels);
}

// Reports the whole box as hit, then narrows the flash to the cell under the point and selects its
// channel. Between cells the selection stays as it was; where cells overlap, the last one wins
// because the loop runs on.
bool DynText::HitSecondPass(CkGraph& graph, QPoint point, QRect* flash) {
    if (!rect.contains(point)) {
        return false;
    }
    *flash = rect;
    for (int item = 0; item < Items(); ++item) {
        const QRect cell = ItemClip(graph, item);
        if (cell.contains(point)) {
            *flash = cell;
            graph.selectedChannel = ChannelOfItem(item);
        }
    }
    return true;
}

// ---- Alarm text ------------------------------------------------------------------------------

QString AlarmText::TextOf(int c) const {
    if (dataSet == nullptr) {
        return {};
    }
    const std::uint8_t state = dataSet->state[c];
    // In the normal state a channel with its own limits uses its own normal text, any other the
    // text of this object. If the chosen one is empty the data set's NormalText decides.
    if (state == 0) {
        const char* own = dataSet->ownLimits[c] != 0 ? dataSet->channelNormal[c] : normalText;
        return QString::fromLatin1(own[0] != '\0' ? own : dataSet->NormalText(c));
    }
    return QString::fromLatin1(dataSet->StateText(c));
}

int AlarmText::ColourOf(int c) const {
    int kind = 0;
    if (dataSet != nullptr) {
        // Several alarm bits can be set at once. The loop runs upwards without stopping, so the
        // highest set kind decides the colour; with no bit set kind stays 0 and the normal colour
        // is used.
        for (int k = kHigh; k <= kFeedFailure; ++k) {
            if ((dataSet->state[c] & AlarmBit(k)) != 0) {
                kind = k;
            }
        }
    }
    return colours[kind];
}

void AlarmText::PlotChanged(CkGraph& graph) {
    PlaceCorner(graph);
    Layout(graph, fx2, fy2);
    KeepAbove(graph);
}

void AlarmText::Layout(const CkGraph& graph, float fx2, float fy2) {
    const QSize size = CkGraphSize(&graph);
    const int g = h;
    const int lh = 4 * h / 3;
    const int n = channel >= 0 ? 1 : channels;
    const int x1 = rect.left(), y1 = rect.top();
    const int x2 = fx2 != 0 ? static_cast<int>(fx2 * size.width()) : x1 + 2 * mh + g + textWidth;
    // One channel, or several side by side, need the height of one line; stacked channels use the
    // same rule as DynText::Layout, 60 pixels for 3 channels at h = 12 without margins.
    const bool oneRow = n == 1 || layout == kSideBySide;
    const int y2 = fy2 != 0 ? static_cast<int>(fy2 * size.height())
                            : (oneRow ? y1 + 2 * mv + lh : y1 + 2 * mv + (n + 1) * lh - lh / 4);
    pitch = g + textWidth;
    rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
}

void AlarmText::Paint(CkGraph& graph, QPainter& painter) {
    if (ownBackgroundColour != 0) {
        painter.fillRect(rect, CkQColor(backgroundColour));
    } else {
        PaintBox(graph, painter);
    }
    if (dataSet == nullptr) {
        return;
    }
    const QFont f = Font();
    painter.setFont(f);
    const QFontMetrics metrics(f);
    const int n = channel >= 0 ? 1 : channels;
    // Side by side: one cell per channel across the box; else one row per channel.
    const bool across = layout == kSideBySide && n > 1;
    const std::optional<CkColour> box = BoxFill(graph, *this, ownBackgroundColour, backgroundColour);
    const int rh = across ? rect.height() - 2 * mv : (rect.height() - 2 * mv) / std::max(1, n);
    // Kept as a fraction so that rounding does not pile up across the cells: a width of 100 over 3
    // channels starts them at 0, 33 and 66.
    const double cell = double(rect.width()) / n;
    for (int i = 0; i < n; ++i) {
        const int c = channel >= 0 ? channel : i;
        const QString text = TextOf(c);
        const int w = metrics.horizontalAdvance(text);
        const int y = rect.top() + mv + (across ? 0 : i * rh) + rh / 2 + 5 * h / 13;
        const int left = across ? rect.left() + static_cast<int>(i * cell) : rect.left();
        const int centre = across ? rect.left() + static_cast<int>((i + 0.5) * cell) : rect.center().x();
        // Alignment 6 centres the text in its cell or box; every other value starts it at the left
        // edge after the margin and half a text height.
        const int x = alignment == 6 ? centre - w / 2 : left + mh + h / 2;
        painter.setPen(ReadablePen(CkQColor(CkColourOfIndex(ColourOf(c))), box));
        painter.drawText(QPoint(x, y), text);
    }
}

void AlarmText::Update(CkGraph& graph) {
    if (dataSet == nullptr) {
        return;
    }
    const int n = channel >= 0 ? 1 : channels;
    for (int i = 0; i < n; ++i) {
        const int c = channel >= 0 ? channel : i;
        // drawnState is filled when the object is created, so the first update is quiet unless a
        // state has changed since. A change repaints the whole box, as these texts have no cells
        // of their own.
        if (dataSet->state[c] != drawnState[c]) {
            drawnState[c] = dataSet->state[c];
            CkInvalidate(&graph, rect);
        }
    }
}

void AlarmText::AlarmsChanged(CkGraph& graph) {
    // Repaints without looking at drawnState: when the wording changes while the state stays the
    // same, Update would see no difference.
    CkInvalidate(&graph, rect);
}

int AlarmText::Rebind(CkGraph& graph, DynDataSet* set) {
    return RebindKeepingChannel(graph, set, channel, channels);
}

QString AlarmText::Text() const {
    QStringList texts;
    const int n = channel >= 0 ? 1 : channels;
    for (int i = 0; i < n; ++i) {
        texts << TextOf(channel >= 0 ? channel : i);
    }
    return texts.join(QLatin1Char('\n'));
}

// ---- Message ---------------------------------------------------------------------------------

int Message::Choice() const {
    if (dataSet == nullptr) {
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        const int bit = firstBit + i;
        if (bit >= 0 && bit < 32 && ((dataSet->bits >> bit) & 1u) != 0) {
            return i;
        }
    }
    return -1;
}

// Measures all entries, so the box fits the longest one and does not change size as the message
// changes. It relies on the corner, font and frame set by InitText.
void Message::Measure(const CkGraph& graph) {
    const QFontMetrics metrics(Font());
    textWidth = 0;
    for (int i = 0; i < count; ++i) {
        entries[i].width = metrics.horizontalAdvance(QString::fromLatin1(entries[i].text));
        textWidth = std::max(textWidth, entries[i].width);
    }
    const int box = h + textWidth;
    // pitch remembers the widest box so far, so the box can grow but never shrinks when a text is
    // replaced by a shorter one. For h = 12, a widest text of 50 and a frame of width 2, box is 62
    // and the corner lies 66 to the right and 21 below.
    if (box > pitch) {
        pitch = box;
        const int x1 = rect.left(), y1 = rect.top();
        int x2 = x1 + box;
        int y2 = y1 + framePen.width + 4 * h / 3;
        if (frameFlag != 0) {
            x2 += frameWidth + 2;
            y2 += frameWidth + 1;
        }
        rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
    }
    (void)graph;
}

void Message::Paint(CkGraph& graph, QPainter& painter) {
    PaintBox(graph, painter);
    // Until a bit has been set shownIndex is -1 and the box stays empty.
    if (shownIndex < 0 || shownIndex >= count) {
        return;
    }
    const MessageEntry& entry = entries[shownIndex];
    const QFont f = Font();
    painter.setFont(f);
    const QFontMetrics metrics(f);
    const QString text = QString::fromLatin1(entry.text);
    const int x = (rect.left() + rect.right()) / 2 - metrics.horizontalAdvance(text) / 2;
    const int y = (rect.top() + rect.bottom()) / 2 + 5 * h / 13;
    painter.setPen(highlight != 0 ? CkQColor(CkColourOfIndex(background))
                                  : CkQColor(CkColourOfIndex(entry.colourIndex)));
    painter.drawText(QPoint(x, y), text);
}

// Follows the data set's bits and repaints only when another entry is chosen. previousShown must
// be saved before shownIndex is overwritten.
void Message::Update(CkGraph& graph) {
    const int choice = Choice();
    // With no bit set the last text stays.
    if (choice < 0 || choice == shownIndex) {
        return;
    }
    previousShown = shownIndex;
    shownIndex = choice;
    CkInvalidate(&graph, rect);
}

// Derives text colours and a text size that suit a graph. The colour choices go by the palette
// index nearest to the background, and indices without a case of their own take the default.
TextDefaults rtGraphTextDefaults(const CkGraph& graph, int points) {
    TextDefaults d;
    d.backgroundIndex = CkNearestIndex(graph.background);
    switch (d.backgroundIndex) {
        case 0:
            d.contrast = 15;
            break;
        case 1:
        case 2:
            d.contrast = 14;
            break;
        case 3:
            d.contrast = 4;
            break;
        case 4:
            d.contrast = 7;
            break;
        case 5:
            d.contrast = 1;
            break;
        case 9:
            d.contrast = 6;
            break;
        case 10:
        case 11:
            d.contrast = 5;
            break;
        default:
            d.contrast = 0;
            break;
    }
    switch (d.backgroundIndex) {
        case 0:
        case 1:
        case 9:
            d.title = 10;
            break;
        case 7:
        case 8:
        case 18:
            d.title = 4;
            break;
        default:
            d.title = 1;
            break;
    }
    const CkColour bg = graph.background;
    // Unlike the choices above, this compares exact colours, so a background merely close to one
    // of the three gets 0.
    d.dark = bg == kCkBlack || bg == CkPaletteColour(1) || bg == CkPaletteColour(9) ? 7 : 0;
    const QSize size = CkGraphSize(&graph);
    // With points at -1 the size follows the graph. At 400 x 300 the height is min(16, 15) = 15
    // pixels, which at 96 dpi makes 15 * 72 / 96 = 11 points.
    if (points == -1) {
        d.pixelHeight = std::min(size.width() / 25, size.height() / 20);
        d.points = d.pixelHeight * 72 / CkScreenDpi();
    } else {
        d.points = points;
    }
    // Large graphs would ask for more: 800 x 600 at 96 dpi gives 22 points, cut to 13. The pixel
    // height is then computed again from the final points so that the two agree.
    d.points = std::clamp(d.points, 4, 13);
    d.pixelHeight = CkPointsToHeight(d.points);
    // Text height as a fraction of the graph's width and height; an empty graph gives 0 instead of
    // a division by zero.
    d.gx = size.width() > 0 ? double(d.pixelHeight) / size.width() : 0;
    d.gy = size.height() > 0 ? double(d.pixelHeight) / size.height() : 0;
    return d;
}

// Width of the longest text among the set's normal text, "OK" if that is empty, and all its alarm
// entries, so that the box need not change when the state does.
int rtAlarmTextWidth(const DynDataSet& set, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = metrics.horizontalAdvance(QString::fromLatin1(set.normal[0] != '\0' ? set.normal : "OK"));
    for (const AlarmEntry& entry : set.alarms) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(entry.text)));
    }
    return widest;
}

}  // namespace dk

using namespace dk;

namespace {

// Fills the fields shared by all three text kinds. A negative frame colour means no frame.
// PlaceCorner comes last because the margins depend on style and pen width; it leaves a 1 x 1 rect
// that the caller must extend with Layout or Measure.
void InitText(TextObject& text, CkGraph* graph, float fx1, float fy1, int frameColour, int frameWidth,
              int background, int style) {
    text.frameFlag = frameColour >= 0 ? 1 : 0;
    text.framePen = {0, std::max(0, frameWidth), frameColour};
    text.frameWidth = frameWidth;
    text.background = background;
    text.style = static_cast<signed char>(style);
    text.h = CkPointsToHeight(text.font.points);
    text.fx1 = fx1;
    text.fy1 = fy1;
    text.PlaceCorner(*graph);
}

}  // namespace

extern "C" DK_API int WRSetDynText(CkGraph* graph, int dataSet, int channel, float x1, float y1, float x2,
                                   float y2, int frameColour, int frameWidth, const int* colours,
                                   int background, int layout, int valueChars, int decimals, int link,
                                   int style) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr) {
        Report(kErrNoDataSet, kTextAfter, " - WRSetDynText");
        return 0;
    }
    if (channel >= set->channels || channel < -1) {
        Report(kErrRange, kTextAfter, " - WRSetDynText");
        return 0;
    }
    auto text = MakeObject<DynText>(graph);
    if (!text) {
        return 0;
    }
    // A set with a single channel is treated as that one channel even if -1, all channels, was
    // asked for.
    text->channel = set->channels == 1 ? 0 : channel;
    // The link is taken up only when the caller gives no colours, either by a null pointer or by
    // -1 in the first entry. Explicit colours win, and link is then neither checked nor stored.
    const bool noColours = colours == nullptr || colours[0] == -1;
    if (link != 0 && noColours) {
        if (FindDyn(graph, link) == nullptr && CkObjectById(graph, link) == nullptr) {
            Report(kErrNoObject, kTextAfter, " - WRSetDynText");
            return 0;
        }
        text->link = link;
    }
    text->dataSet = set;
    text->channels = set->channels;
    if (!noColours) {
        for (int i = 0; i < (text->channel >= 0 ? 1 : set->channels); ++i) {
            text->colours[i] = static_cast<signed char>(colours[i] & 0xFF);
        }
    }
    text->horizontal = layout;
    text->valueChars = valueChars;
    text->decimals = decimals;
    InitText(*text, graph, x1, y1, frameColour, frameWidth, background, style);
    // The sample width has to be known before Layout, which builds the pitch from it.
    text->textWidth = QFontMetrics(text->Font()).horizontalAdvance(Measured(valueChars));
    text->autoWidth = x2 == 0 ? 1 : 0;
    text->autoHeight = y2 == 0 ? 1 : 0;
    // Kept as given, zeros included, so that PlotChanged can repeat the same layout for a new
    // graph size.
    text->fx2 = x2;
    text->fy2 = y2;
    text->Layout(*graph, x2, y2);
    for (int c = 0; c < set->channels; ++c) {
        text->shown[c] = set->last[c];
    }
    return Adopt(graph, std::move(text));
}

extern "C" DK_API int WRSetAlarmText(CkGraph* graph, int dataSet, int channel, float x1, float y1, float x2,
                                     float y2, int frameColour, int frameWidth, int background,
                                     const char* normalText, const int* colours, int alignment, int layout) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr) {
        Report(kErrNoDataSet, kTextAfter, " - WRSetAlarmText");
        return 0;
    }
    if (channel >= set->channels || channel < -1) {
        Report(kErrRange, kTextAfter, " - WRSetAlarmText");
        return 0;
    }
    auto text = MakeObject<AlarmText>(graph);
    if (!text) {
        return 0;
    }
    text->dataSet = set;
    text->channels = set->channels;
    text->channel = set->channels == 1 ? 0 : channel;
    text->alignment = alignment;
    for (int k = 0; k < kAlarmColours; ++k) {
        text->colours[k] = colours != nullptr ? colours[k] : 0;
    }
    // Without a text of its own the object follows the set's normal text ("OK" while that is empty).
    CopyText(text->normalText, normalText);
    InitText(*text, graph, x1, y1, frameColour, frameWidth, background, 0);
    text->textWidth = rtAlarmTextWidth(*set, text->Font());
    // Records the present states as already drawn. The copy takes the size of the set's array, so
    // drawnState must be at least as large.
    std::memcpy(text->drawnState, set->state, sizeof set->state);
    text->layout = layout;
    text->autoWidth = x2 == 0 ? 1 : 0;
    text->autoHeight = y2 == 0 ? 1 : 0;
    text->fx2 = x2;
    text->fy2 = y2;
    text->Layout(*graph, x2, y2);
    return Adopt(graph, std::move(text));
}

extern "C" DK_API int WRSetMessage(CkGraph* graph, int dataSet, int firstBit, float x, float y,
                                   int frameColour, int frameWidth, int background, int count, char* texts,
                                   const int* colours) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr) {
        Report(kErrNoDataSet, kTextAfter, " - WRSetMessage");
        return 0;
    }
    if (count < 0) {
        Report(kErrRange, kTextAfter, " - WRSetMessage");
        return 0;
    }
    auto message = MakeObject<Message>(graph);
    if (!message) {
        return 0;
    }
    // Surplus entries are dropped without an error; just a negative count is refused.
    message->count = std::min(count, kMessageEntries);
    message->dataSet = set;
    message->firstBit = firstBit;
    message->anchorX = x;
    message->anchorY = y;
    InitText(*message, graph, x, y, frameColour, frameWidth, background, 0);
    for (int i = 0; i < message->count && texts != nullptr; ++i) {
        // The texts form one block of fixed rows, kMessageText bytes each, not an array of
        // pointers. strnlen stops at the row's end, so a row without a terminator is not read
        // past. A text of 45 characters gets its terminator at index 41 and keeps the first 41.
        char* row = texts + static_cast<std::ptrdiff_t>(i) * kMessageText;
        if (strnlen(row, kMessageText) >= kMessageTextLimit) {
            row[kMessageTextLimit] = '\0';  // cut in the caller's array, as promised
        }
        CopyText(message->entries[i].text, row);
        message->entries[i].colourIndex = colours != nullptr ? colours[i] : 0;
    }
    message->Measure(*graph);
    // Needs the set, firstBit and count stored above. Without it the box would stay empty until
    // the next Update.
    message->shownIndex = message->Choice();  // the bits the set shows already
    return Adopt(graph, std::move(message));
}

namespace {

// Looks up an object and checks its type before casting; the static_cast itself checks nothing. An
// unknown id and a wrong type are reported differently, and both return null, so callers just
// return 0.
template <class T>
T* TypedObject(CkGraph* graph, int id, int type, const char* text) {
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr) {
        Report(kErrNoObject, kTextAfter, text);
        return nullptr;
    }
    if (object->type != type) {
        CkWrongType(object);
        return nullptr;
    }
    return static_cast<T*>(object);
}

}  // namespace

// Hands out the text and colour index of one entry; either output may be null. The text pointer
// leads into the object itself, so it is usable only while the message exists and shows later
// changes. The range is checked against the capacity, not against the entries in use.
extern "C" DK_API int WRGetMessageParams(CkGraph* graph, int id, const char** text, int* value, int entry) {
    Message* message = TypedObject<Message>(graph, id, DK_MESSAGE, " - WRGetMessage");
    if (message == nullptr) {
        return 0;
    }
    if (entry < 0 || entry >= kMessageEntries) {
        Report(kErrRange, kTextAfter, " - WRGetMessage");
        return 0;
    }
    if (text != nullptr) {
        *text = message->entries[entry].text;
    }
    if (value != nullptr) {
        *value = message->entries[entry].colourIndex;
    }
    return 1;
}

extern "C" DK_API int WRChangeMessage(CkGraph* graph, int id, const char* text, int value, int entry) {
    Message* message = TypedObject<Message>(graph, id, DK_MESSAGE, " - WRGetMessage");
    if (message == nullptr) {
        return 0;
    }
    if (entry < 0 || entry >= kMessageEntries) {
        Report(kErrRange, kTextAfter, " - WRGetMessage");
        return 0;
    }
    // Invalidated before and after the change, because Measure may enlarge the rect in between. A
    // null text leaves the wording alone, but the colour index is always replaced.
    CkInvalidate(graph, message->rect);
    if (text != nullptr) {
        CopyText(message->entries[entry].text, text);
        message->Measure(*graph);
    }
    message->entries[entry].colourIndex = value;
    CkInvalidate(graph, message->rect);
    return 1;
}

extern "C" DK_API int WRKeepTextAbove(CkGraph* graph, int id, int otherId) {
    CkObject* object = graph != nullptr ? CkObjectById(graph, id) : nullptr;
    if (object == nullptr || object->type != DK_DYN_TEXT) {
        if (object != nullptr) {
            CkWrongType(object);
        }
        return 0;
    }
    auto* text = static_cast<TextObject*>(object);
    CkInvalidate(graph, text->rect);
    // Zero or a negative id ends the arrangement. PlotChanged then rebuilds the box from its
    // stored fractions, so the height trimmed earlier comes back.
    text->above = std::max(0, otherId);
    text->PlotChanged(*graph);
    CkInvalidate(graph, text->rect);
    return 1;
}

extern "C" DK_API int WRGetDynTextColor(CkGraph* graph, int id, int state) {
    if (graph == nullptr) {
        return 0;
    }
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr || object->type != DK_DYN_TEXT) {
        if (object != nullptr) {
            CkWrongType(object);
        }
        return 0;
    }
    // Both kinds share one object type, so the subtype must decide the cast: subtype 6 has
    // kAlarmColours entries, the other 32. An index out of range returns 0, which can also be a
    // stored colour.
    if (object->subtype == 6) {
        auto* text = static_cast<AlarmText*>(object);
        return state >= 0 && state < kAlarmColours ? text->colours[state] : 0;
    }
    auto* text = static_cast<DynText*>(object);
    return state >= 0 && state < 32 ? text->colours[state] : 0;
}

extern "C" DK_API int WRChangeDynTextColor(CkGraph* graph, int id, int colour, int state) {
    if (graph == nullptr) {
        return 0;
    }
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr || object->type != DK_DYN_TEXT) {
        if (object != nullptr) {
            CkWrongType(object);
        }
        return 0;
    }
    if (object->subtype == 6) {
        auto* text = static_cast<AlarmText*>(object);
        if (state < 0 || state >= kAlarmColours) {
            return 0;
        }
        text->colours[state] = static_cast<signed char>(colour & 0xFF);
    } else {
        auto* text = static_cast<DynText*>(object);
        if (state < 0 || state >= 32) {
            return 0;
        }
        // Only the low byte is kept, as a signed value, so 255 is stored as -1. While a linked
        // object supplies the channel colours, ItemColour does not consult this table.
        text->colours[state] = static_cast<signed char>(colour & 0xFF);
    }
    CkInvalidate(graph, object->rect);
    return 1;
}
