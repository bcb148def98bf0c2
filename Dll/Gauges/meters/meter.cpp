// Meters: geometry, the cached face, needles and the value text.

#include "meters/meter.h"

#include "Interfaces/LaidOutText.h"
#include "Interfaces/TextContrast.h"
#include "Interfaces/TextFitting.h"
#include "core/errors.h"
#include "datasets/data_set.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <cmath>

namespace dk {
namespace {

constexpr int kUnit = 1;  // the graph's line-width unit: one device unit
// An off-scale value leaves its needle this far past the end of the scale, so it can be told from
// a value that sits exactly on the end.
constexpr int kPinDegrees = 4;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
/// A needle's tip moves only by this many pixels or more.
constexpr double kLeastTravel = 0.5;
/// What antialiased edges reach past the geometry, device units.
constexpr int kAntialias = 2;
// Colour indexes in the order of Zone, used for a meter whose caller passes no zone colours.
constexpr int kDefaultZones[kZones] = {10, 12, 9, 4, 1};
// These index zoneColours. The alarm zones run in the same order as alarmAngles but one place
// later, because the normal zone comes first: the high alarm is alarmAngles[0] and zone 1, the
// low-low alarm is alarmAngles[3] and zone 4.
enum Zone : int { kZoneNormal = 0, kZoneHigh = 1, kZoneLow = 2, kZoneHighHigh = 3, kZoneLowLow = 4 };
enum Border : int { kNoBorder = 0, kRectBorder = 1, kCircleBorder = 2, kRoundBorder = 3 };
// kInside and kOutside serve for the labels' position too. The setters turn any value they don't
// know into kInside, so the painting code meets no others.
enum TickPos : int { kInside = 0, kAcross = 3, kOutside = 4 };
// Subtypes of a meter that shows one value as a filled sector instead of needles; any other
// subtype is painted with needles.
constexpr int kArc = 2;
constexpr int kPie = 1;
const QColor kHubLight(192, 192, 192);
const QColor kHubDark(32, 32, 32);

// Takes degrees and blends the sines of the two whole degrees around them: 30.25 gives 0.75 of the
// sine of 30 plus 0.25 of the sine of 31. Floor, unlike a plain cast, keeps the fraction between 0
// and 1 below zero as well: -0.25 lies 0.75 of the way from -1 to 0. The whole degree may be
// negative or past 360, since needles are also drawn at their angle plus 90 or 180.
double Sin(double a) {
    const int whole = static_cast<int>(std::floor(a));
    const double f = a - whole;
    return rtSinDeg(whole) * (1 - f) + rtSinDeg(whole + 1) * f;
}
double Cos(double a) {
    const int whole = static_cast<int>(std::floor(a));
    const double f = a - whole;
    return rtCosDeg(whole) * (1 - f) + rtCosDeg(whole + 1) * f;
}

// The colour starts as the fallback, which therefore stands if the index resolves to nothing and
// the call leaves it alone.
CkColour Resolve(int value, CkColour fallback) {
    CkColour c = fallback;
    CkResolveColour(value, &c);
    return c;
}

}  // namespace

// Angles grow anticlockwise from the right, so 90 points straight up; the sine is subtracted
// because device rows grow downwards.
QPointF Meter::At(double angle, double rad) const {
    return {centre.x() + rad * Cos(angle), centre.y() - rad * Sin(angle)};
}

// Stores the scale's ends so that degrees count upwards from the first to the second. Equal ends,
// or ends exactly one turn apart, mean a full circle. From 315 to 45 becomes 315 to 405, which
// keeps the sweep at 90 degrees across the zero direction. The degrees per unit and the alarm
// angles depend on both ends, so they are worked out again at once.
void Meter::Angles(int from, int to) {
    fromAngle = from;
    if (to == from || to == from + 360) {
        fullCircle = 1;
        toAngle = from + 360;
    } else {
        toAngle = to < from ? to + 360 : to;
        fullCircle = 0;
    }
    Ranges();
}

// The high value stands at fromAngle and the low one at toAngle, so with high above low the values
// rise clockwise. For 0 to 90 over angles 0 to 180 there are 2 degrees per unit, and a centre
// value of 45 puts the sector's start at 90. The factor is negative when high is below low, and
// zero for an empty range, which sends finite values to fromAngle instead of dividing by zero.
// AlarmAngles comes last because it uses the new factor.
void Meter::Ranges() {
    direction = high > low ? 1 : -1;
    degreesPerUnit = high != low ? static_cast<float>(toAngle - fromAngle) / (high - low) : 0.0f;
    sectorAngle = fromAngle + static_cast<int>((high - centreValue) * degreesPerUnit);
    AlarmAngles();
}

// Turns the data set's alarm limits into angles, stored in the order high, low, high-high,
// low-low. The alarm kinds count from 1 and the set's alarms from 0, hence the minus one. Run it
// again whenever the range, the angles, the limits or the data set change; without a data set the
// old angles stay.
void Meter::AlarmAngles() {
    if (dataSet == nullptr) {
        return;
    }
    const int kinds[4] = {kHigh, kLow, kHighHigh, kLowLow};
    for (int i = 0; i < 4; ++i) {
        const float limit = dataSet->alarms[kinds[i] - 1].limit;
        int a = fromAngle + static_cast<int>(std::lround((high - limit) * degreesPerUnit));
        // A limit off the scale is pulled to the nearer end, so its band comes out empty or covers
        // the whole scale but doesn't run past it.
        a = std::clamp(a, std::min(fromAngle, toAngle), std::max(fromAngle, toAngle));
        alarmAngles[i] = a;
    }
}

// Works out everything that depends on the graph's size, the font or the meter's relative
// measures. The order matters: text height and centre give the radius, the radius gives the tick
// length, that gives the default widths, and all of them go into the needle radii. It leaves
// faceSize alone; Paint sets that after the call, and until the two sizes agree Update treats the
// meter as not laid out.
void Meter::Position(const CkGraph& graph) {
    const double w = graph.plot.width();
    const double h = graph.plot.height();
    const QFontMetrics metrics(CkQFont(font));
    textHeight = metrics.ascent();
    textDescent = metrics.descent();
    centre = QPointF(graph.plot.left() + std::trunc(x * w), graph.plot.top() + std::trunc(y * h));
    // The value's lowest place keeps out of the room the host keeps under the plot for its title,
    // however far the plot reaches into it.
    plotBottom = graph.plotLeastBottom > 0
                     ? std::min(graph.plot.bottom(), graph.size.height() - graph.plotLeastBottom - 1)
                     : graph.plot.bottom();
    // The dial is sized by the plot's width, but never rises above the graph: in a page wider
    // than the dial's shape the top of the scale, its ticks and labels stay on the page.
    const double outwardTicks = tickPosition != kInside ? 2 * relativeTick : 0.0;
    // Labels outside the rim need two text heights above the dial; inside labels need just half a
    // line of margin.
    const double labelsAbove = labelPosition == kOutside ? 2.0 * textHeight : textHeight / 2.0;
    const double roomAbove = centre.y() - GraphRect(&graph).top() - labelsAbove;
    // Outward ticks are themselves a share of the radius, so the room is divided by one plus that
    // share. With 125 units of room and a relative tick of 0.125 the radius is 125 / 1.25 = 100,
    // and the ticks of 25 fill the rest. A centre too near the top gives radius 0, not a negative
    // one.
    radius = static_cast<int>(std::max(0.0, std::min(w * r, roomAbove / (1.0 + outwardTicks))));
    tickLength = static_cast<int>(2 * relativeTick * radius);
    dial = QRect(QPoint(int(centre.x()) - radius, int(centre.y()) - radius),
                 QPoint(int(centre.x()) + radius + kUnit, int(centre.y()) + radius + kUnit));
    // Relative measures are shares of the diameter, hence the factor 2. Without a width of its own
    // the band takes three fifths of a tick: 15 for ticks of 25.
    bandWidth = relativeBandWidth > 0 ? static_cast<int>(2 * relativeBandWidth * radius) : 3 * tickLength / 5;
    if (borderStyle != kNoBorder) {
        // The border holds its centre, width and height as shares of the plot. A circle takes its
        // height from the width, so it stays round in a plot that isn't square.
        const int cx = static_cast<int>(border[0] * w) + graph.plot.left();
        const int cy = static_cast<int>(border[1] * h) + graph.plot.top();
        const int hw = static_cast<int>(border[2] * w) / 2;
        const int hh = borderStyle == kCircleBorder ? hw : static_cast<int>(border[3] * h) / 2;
        rect = QRect(QPoint(cx - hw, cy - hh), QPoint(cx + hw, cy + hh));
    } else {
        // Without a border the meter's area grows from the dial by whatever stands outside the
        // rim. Labels get more room at the sides than above and below because text is wider than
        // it is high.
        QRect grown = dial;
        if (tickPosition != kInside) {
            grown.adjust(-tickLength, -tickLength, tickLength, tickLength);
        }
        if (labelPosition == kOutside) {
            grown.adjust(-3 * textHeight, -2 * textHeight, 3 * textHeight, 2 * textHeight);
        }
        grown.setLeft(std::max(grown.left(), kUnit));
        grown.setRight(std::min(grown.right(), graph.plot.right() - 2 * kUnit));
        rect = grown;
    }
    rect = rect.intersected(GraphRect(&graph));
    // The face keeps the area from before the value's room is added, so the border and its fill
    // aren't stretched down to the plot's foot. The larger rect is what gets cached and
    // invalidated.
    faceRect = rect;
    if (valueTextOn != 0) {
        // The value may stand as low as the plot's foot: the meter paints there too.
        rect = rect.united(QRect(QPoint(rect.left(), rect.top()), QPoint(rect.right(), plotBottom)));
    }
    if (subtype == kArc) {
        arcWidth =
            relativeArcWidth > 0 ? static_cast<int>(2 * relativeArcWidth * radius) : 3 * tickLength / 5;
    }
    // This needs the tick length, band width and arc width computed above, so it can't move
    // further up.
    NeedleRadii();
    geometryStale = 0;
    // The cached image has the old rect's size and offset, so it can't be used again after a new
    // layout.
    DropFace();
}

// Sets how thick and how long the needles are, and for arc and pie meters the radius of the
// value's sector. Styles 0 and 1 have fixed line widths; from style 2 on the base grows with the
// dial, at a tenth of its radius.
void Meter::NeedleRadii() {
    needleLine = needleStyle == 1 ? 2 * kUnit + 1 : kUnit;
    needleBase =
        needleStyle == 0 ? 3 * kUnit : (needleStyle == 1 ? 5 * kUnit : static_cast<int>(0.1 * radius));
    for (int k = 0; k < kMaxNeedles; ++k) {
        // Each further needle is half a tick shorter, so needles at the same angle can still be
        // told apart. With radius 100 and ticks of 25 the first reaches 87 and the second 74.
        // Styles 4 and 5 also get a tail of a fifth of that length behind the hub, 17 for the
        // first.
        needles[k].radius = radius - (k + 1) * tickLength / 2 - kUnit;
        needles[k].tail = needleStyle >= 4 ? needles[k].radius / 5 : 0;
    }
    // The sector keeps inside whatever the scale draws within the rim: nothing for outward ticks,
    // the ticks and the bands when the bands are the wider, otherwise a tick and a quarter. Radius
    // 100, ticks of 25 and an arc width of 15 give 100 - 31 - 15 = 54. For an arc this is the
    // middle of its width, so it is painted from 61.5 in to 46.5.
    if (subtype == kArc || subtype == kPie) {
        const int w = subtype == kArc ? arcWidth : needleLine;
        if (tickPosition == kOutside) {
            valueRadius = static_cast<int>(0.9 * radius) - w;
        } else if (alarmBandsOn != 0 && bandWidth > tickLength) {
            valueRadius = radius - w - tickLength - bandWidth;
        } else {
            valueRadius = radius - 5 * tickLength / 4 - w;
        }
    }
}

// Maps a value to its angle and pins it just past the ends of the scale. With high 90 at angle 0
// and 2 degrees per unit, 60 gives 60 degrees, while 100 gives -20 and is held at -4. The result
// is cut to whole degrees; the optional second result keeps the fraction, and the needles are
// painted from that.
int Meter::ValueAngle(double value, double* exact) const {
    double a = (high - value) * degreesPerUnit + fromAngle;
    // Clamping would let a value that is not a number through, and casting it to int is undefined,
    // so it goes to the start of the scale.
    if (std::isnan(a)) {
        a = fromAngle;
    }
    a = std::clamp(a, double(fromAngle - kPinDegrees), double(toAngle + kPinDegrees));
    if (exact != nullptr) {
        *exact = a;
    }
    return static_cast<int>(a);
}

// Puts the needles at the current values whatever the distance, for use when the whole meter is
// redrawn anyway. The result tells whether any needle changed its whole degree, so a smaller move
// is stored but not reported.
bool Meter::MoveNeedles() {
    if (dataSet == nullptr) {
        return false;
    }
    bool changed = false;
    const int shown = subtype == kArc || subtype == kPie ? 1 : needleCount;
    for (int k = 0; k < shown; ++k) {
        // A meter bound to one channel shows it with its first needle; otherwise needle k follows
        // channel k.
        const int c = channel >= 0 ? channel : k;
        // A data set may have fewer channels than the meter has needles, as after Rebind; the
        // needles left over stay where they were.
        if (c >= dataSet->channels) {
            continue;
        }
        double exact = 0;
        const int angle = ValueAngle(dataSet->last[c], &exact);
        changed = changed || angle != needles[k].angle;
        needles[k].angle = angle;
        needles[k].exact = exact;
    }
    return changed;
}

// Moves just those needles whose tip would travel at least half a pixel, so tiny changes cost no
// repaint. At radius 100 that is about 0.29 degrees. A skipped needle keeps its old exact angle,
// so slow drift adds up against the last stored position and shows once it is large enough.
bool Meter::FollowValues() {
    if (dataSet == nullptr) {
        return false;
    }
    bool moved = false;
    const int shown = subtype == kArc || subtype == kPie ? 1 : needleCount;
    for (int k = 0; k < shown; ++k) {
        const int c = channel >= 0 ? channel : k;
        if (c >= dataSet->channels) {
            continue;
        }
        double exact = 0;
        const int angle = ValueAngle(dataSet->last[c], &exact);
        // The distance is an arc length, angle in radians times radius. The floor of 1 lets a dial
        // of zero radius still follow large changes.
        const double travel = std::fabs(exact - needles[k].exact) * kRadiansPerDegree * std::max(radius, 1);
        if (travel < kLeastTravel) {
            continue;
        }
        needles[k].angle = angle;
        needles[k].exact = exact;
        moved = true;
    }
    return moved;
}

// The area a needle covers at its stored angle, from tip to tail with a margin all round. A needle
// without a tail ends at the centre, and the margin then covers the hub. Update has to call this
// both before and after the needles move.
QRect Meter::NeedleBounds(int k) const {
    const Needle& needle = needles[k];
    // The margin is the widest of the three shapes in use: the hub or triangle base, the ring of
    // style 1, and the half width of the tailed needles. Line width and soft edges come on top.
    const double half =
        std::max({needleBase / 2.0, 0.05 * radius, (kUnit + needleBase) / 1.8}) + needleLine + kAntialias;
    const QPointF tip = At(needle.exact, needle.radius);
    const QPointF back = At(needle.exact + 180, needle.tail);
    return QRectF(tip, back).normalized().adjusted(-half, -half, half, half).toAlignedRect();
}

// Tells whether a value placed below the units would run into them on a half meter. ValueCentre
// and UnitsCentreAt both ask it, and on a yes they act together: the value takes the units' height
// and the units move above the hub. Changing the answer for just one of them would put both texts
// in one place.
bool Meter::ValueMeetsUnits() const {
    if (valueTextOn == 0 || unitsTextOn == 0 || unitsOffsetY <= 0 || valueOffsetY <= unitsOffsetY) {
        return false;
    }
    // Only a scale that stays above the centre (a half meter) leaves the face around the hub free
    // of labels.
    const int from = ((fromAngle % 360) + 360) % 360;
    if (fullCircle != 0 || from + (toAngle - fromAngle) > 180) {
        return false;
    }
    // The units line ends at its descent below the baseline; the value box reaches one pixel
    // above its text and three below it.
    const int unitsBottom =
        static_cast<int>(std::ceil(centre.y() + unitsOffsetY * radius + textHeight / 2.0)) + textDescent;
    // The value's box is four pixels taller than the text, one above and three below, which puts
    // its centre one pixel under the text's centre.
    const int boxCentre = static_cast<int>(std::lround(centre.y() + valueOffsetY * radius + 1));
    return ck::CentreBelow(boxCentre, unitsBottom, textHeight + 4) != boxCentre;
}

// The centre of the value text. valueLowered, which FitLabels sets, overrides the offset and puts
// the text at the lowest allowed place; without it the offset counts, but it is still held above
// that place.
QPointF Meter::ValueCentre() const {
    const double offset = ValueMeetsUnits() ? unitsOffsetY : valueOffsetY;
    // The value box reaches one pixel above its text and three below it, and stays in the plot.
    const double lowest = plotBottom - textHeight / 2.0 - 3;
    return {centre.x() + valueOffsetX * radius,
            valueLowered ? lowest : std::min(centre.y() + offset * radius, lowest)};
}

QPointF Meter::UnitsCentre() const {
    return UnitsCentreAt(unitsMoved);
}

// The argument is a finished device row, not an offset, and it wins over every other rule. Without
// it the units stand at their own offset, held above a value that is placed lower, or above the
// hub where the value has taken their place. It relies on ValueBox, so ValueBox and ValueCentre
// must not ask for the units' centre in turn.
QPointF Meter::UnitsCentreAt(std::optional<double> moved) const {
    if (moved) {
        return {centre.x() + unitsOffsetX * radius, *moved};
    }
    if (!ValueMeetsUnits()) {
        double y = centre.y() + unitsOffsetY * radius;
        if (valueTextOn != 0 && unitsOffsetY < valueOffsetY) {
            // The units line ends at its descent, a line gap above the value box.
            y = std::min(y, ValueBox(QString()).top() - ck::kLineGap - textHeight / 2.0 - textDescent - 1);
        }
        return {centre.x() + unitsOffsetX * radius, y};
    }
    // Counted back from the hub's upper edge: a gap, then the descent, then half the text height,
    // so the bottom of the line clears the hub by exactly the gap.
    const double hub = std::max(needleBase / 2.0, 0.05 * radius);
    return {centre.x() + unitsOffsetX * radius,
            centre.y() - hub - ck::kLineGap - textDescent - textHeight / 2.0};
}

QRect Meter::UnitsBox() const {
    return UnitsBoxAt(unitsMoved);
}

// The box of one label, placed so that it clears its edge radius at whatever angle it stands.
QRect Meter::LabelBox(const QFontMetrics& metrics, const ScaleLabel& label) const {
    const int w = metrics.horizontalAdvance(label.text);
    const int th = metrics.ascent();
    // The centre is set off by half the width plus half the height. For a text 30 wide and 10 high
    // inside an edge of 75 it lies at 55: at the side the box reaches 70, at the top 60, and
    // neither touches the ticks.
    const double at = labelPosition == kInside ? label.edge - (w + th) / 2.0 : label.edge + (w + th) / 2.0;
    const QPointF c = At(label.angle, at);
    return QRectF(QPointF(c.x() - w / 2.0, c.y() + th / 2.0 - metrics.ascent()), QSizeF(w, metrics.height()))
        .toAlignedRect();
}

// Finds the largest font at which labels, value and units keep apart, and returns it with one box
// per label, in the labels' order. An empty box means the label is left out. It also sets
// valueLowered, so the places that ValueCentre, ValueBox and UnitsBox give afterwards depend on
// this call.
Meter::LabelFit Meter::FitLabels(const QFont& given, const std::vector<ScaleLabel>& labels) {
    // The value box of the widest label: the labels keep clear of where the value is written.
    QString widest;
    for (const ScaleLabel& label : labels) {
        widest = label.text.size() > widest.size() ? label.text : widest;
    }
    const auto layout = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        std::vector<QRect> boxes;
        boxes.reserve(labels.size());
        for (const ScaleLabel& label : labels) {
            boxes.push_back(LabelBox(metrics, label));
        }
        return boxes;
    };
    // Growing one box by a pixel makes boxes that merely touch count as meeting. A null box, as
    // for a value that isn't shown, meets nothing.
    const auto meets = [&](const QRect& a, const QRect& b) { return a.adjusted(-1, -1, 1, 1).intersects(b); };
    // A small dial steps its labels' font down until no two of them meet and none meets the value.
    // The value goes down to the plot's foot first, where that clears it of the labels.
    QFont font = given;
    std::vector<QRect> boxes;
    QRect value;
    bool clear = false;
    // Each size is tried with the value in its own place and then lowered before the font shrinks
    // further. If no size works, the boxes of the smallest one and the lowered value remain for
    // the pass below.
    for (int pixels = given.pixelSize(); !clear && pixels >= ck::kLeastDigitPixels; --pixels) {
        font.setPixelSize(pixels);
        boxes = layout(font);
        for (const bool lowered : {false, true}) {
            valueLowered = lowered;
            value = valueTextOn != 0 ? ValueBox(widest) : QRect();
            std::optional<double> unitsAt;
            // Must follow the setting of valueLowered, because the units are tested against the
            // value's box at that place.
            clear = UnitsFit(boxes, &unitsAt);
            for (std::size_t i = 0; i < boxes.size() && clear; ++i) {
                clear = !meets(boxes[i], value);
                for (std::size_t j = i + 1; j < boxes.size() && clear; ++j) {
                    clear = !meets(boxes[i], boxes[j]);
                }
            }
            if (clear) {
                break;
            }
        }
        if (given.pixelSize() <= ck::kLeastDigitPixels) {
            break;
        }
    }
    // Where even the least size crowds them, labels are left out: never one over another. The
    // scale's last label keeps its place before the one ahead of it.
    std::optional<double> unitsAt;
    // After a successful search nothing meets, so the pass below drops no label; it matters just
    // when the search failed. Units with no free place are taken where they stand, and the labels
    // give way to them.
    const QRect units = UnitsFit(boxes, &unitsAt) ? UnitsBoxAt(unitsAt) : UnitsBox();
    // The index of the last label kept; the size of the list means none yet. With four labels that
    // each meet their neighbours, 0 stays, 1 goes and 2 stays; then 3, being the last, pushes out
    // 2, which leaves 0 and 3.
    std::size_t kept = boxes.size();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (meets(boxes[i], value) || (!units.isEmpty() && meets(boxes[i], units))) {
            // Emptied and not erased, since PaintFace matches boxes and labels by index.
            boxes[i] = QRect();
            continue;
        }
        if (kept < boxes.size() && meets(boxes[kept], boxes[i])) {
            if (i + 1 < boxes.size()) {
                boxes[i] = QRect();
                continue;
            }
            boxes[kept] = QRect();
        }
        kept = i;
    }
    return {font, boxes};
}

// Looks for a place for the units that is clear of the value and the given labels: their own, then
// just under the hub, then just above it. An empty result in moved together with true means their
// own place is fine, or there are no units to show. On false it is empty too, and the units stay
// at their own place.
bool Meter::UnitsFit(const std::vector<QRect>& labels, std::optional<double>* moved) const {
    moved->reset();
    if (unitsTextOn == 0 || dataSet == nullptr) {
        return true;
    }
    const QRect value = valueTextOn != 0 ? ValueBox(QStringLiteral("0")) : QRect();
    const auto clear = [&](const QRect& units) {
        return !units.intersects(value) && std::none_of(labels.begin(), labels.end(), [&](const QRect& l) {
            return l.adjusted(-1, -1, 1, 1).intersects(units);
        });
    };
    if (clear(UnitsBoxAt(std::nullopt))) {
        return true;
    }
    // Units that would stand on a label go just under the hub, else just above it.
    const double hub = std::max(needleBase / 2.0, 0.05 * radius);
    for (const double y : {centre.y() + hub + ck::kLineGap + textHeight / 2.0,
                           centre.y() - hub - ck::kLineGap - textDescent - textHeight / 2.0}) {
        if (clear(UnitsBoxAt(y))) {
            *moved = y;
            return true;
        }
    }
    return false;
}

// The units' text box, at the given row or, without one, at the units' own place. Just the row is
// replaced, so a sideways offset survives the move. The box is empty when no units are shown,
// which callers use as the test.
QRect Meter::UnitsBoxAt(std::optional<double> y) const {
    if (unitsTextOn == 0 || dataSet == nullptr) {
        return {};
    }
    const QFontMetrics metrics(CkQFont(font));
    const QString units = QString::fromLatin1(dataSet->units);
    QPointF at = UnitsCentreAt(std::nullopt);
    if (y) {
        at.setY(*y);
    }
    const double baseline = at.y() + textHeight / 2.0;
    const double w = metrics.horizontalAdvance(units);
    return QRectF(QPointF(at.x() - w / 2.0, baseline - metrics.ascent()),
                  QPointF(at.x() + w / 2.0, baseline + metrics.descent()))
        .toAlignedRect();
}

// The lowest row the meter paints to, taken from the last layout: hub and first needle's tail,
// ticks, labels, bands, value and units. It has to be asked after Position, as the exported calls
// that refit the plot do.
std::optional<int> Meter::Foot(const CkGraph& /*graph*/) const {
    double foot =
        centre.y() + std::max({needleBase / 2.0, 0.05 * radius, double(needles[0].tail)}) + kAntialias;
    const double ticks = tickPosition != kInside ? tickLength : 0.0;
    const double labels = labelPosition == kOutside ? 2.0 * textHeight : 0.0;
    const double outer = std::max(radius + ticks + labels, BandOuter().value_or(0.0)) + kAntialias;
    const int end = fullCircle != 0 ? fromAngle + 360 : toAngle;
    // The lowest point of a scale may lie between its ends, as at 270 on a scale from 180 to 360,
    // so each whole degree is checked and not just the two ends.
    for (int angle = fromAngle; angle <= end; ++angle) foot = std::max(foot, At(angle, outer).y());
    // One digit is enough here, because the bottom of the box doesn't depend on the text.
    if (valueTextOn != 0) foot = std::max(foot, double(ValueBox(QStringLiteral("0")).bottom()));
    if (const QRect units = UnitsBox(); unitsTextOn != 0 && !units.isEmpty()) {
        foot = std::max(foot, double(units.bottom()));
    }
    return static_cast<int>(std::ceil(foot));
}

// The area the value text can touch, used both to keep labels away and to invalidate. It has to
// cover what PaintNeedles paints, both the filled background and the glyphs, so weight, width and
// margins here must change together with the ones there.
QRect Meter::ValueBox(const QString& text) const {
    QFont f = CkQFont(font);
    f.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(f);
    const QPointF at = ValueCentre();
    const double w = ck::LaidOutAdvance(f, text);
    const double baseline = at.y() + textHeight / 2.0;
    const double top = std::min(at.y() - textHeight / 2.0 - 1, baseline - metrics.ascent());
    const double bottom = std::max(at.y() + textHeight / 2.0 + 3, baseline + metrics.descent());
    return QRectF(QPointF(at.x() - w / 2.0 - 2, top), QPointF(at.x() + w / 2.0 + 2, bottom))
        .adjusted(-kAntialias, -kAntialias, kAntialias, kAntialias)
        .toAlignedRect();
}

// Called for new data; it invalidates as little as it can and paints nothing itself. Needles and
// value text are checked separately, because a change too small to move a needle may still change
// a digit.
void Meter::Update(CkGraph& graph) {
    if (dataSet == nullptr) {
        return;
    }
    if (geometryStale != 0 || faceSize != graph.size) {
        // Not laid out for this size yet: the next paint draws it all.
        MoveNeedles();
        CkInvalidateLive(&graph, rect);
        return;
    }
    const bool sector = subtype == kArc || subtype == kPie;
    QRegion moved;
    // The old places have to be gathered before FollowValues overwrites the angles, or the needles
    // would leave their former image behind. If nothing moves, the region is simply not used.
    for (int k = 0; k < needleCount && !sector; ++k) {
        moved += NeedleBounds(k);
    }
    if (FollowValues()) {
        if (sector) {
            // A sector can change anywhere between its ends, so the whole dial is repainted in
            // place of needle areas.
            moved = dial.adjusted(-kAntialias, -kAntialias, kAntialias, kAntialias);
        } else {
            for (int k = 0; k < needleCount; ++k) {
                moved += NeedleBounds(k);
            }
        }
        for (const QRect& r : moved) {
            CkInvalidateLive(&graph, r.intersected(rect));
        }
    }
    if (valueTextOn != 0) {
        const int c = channel >= 0 ? channel : 0;
        const QString text = ValueText(dataSet->last[c], valuePrecision, c);
        // Compared with the text last painted, not with the last value. Both boxes are invalidated
        // because the new text may be narrower and would leave the ends of the old one standing.
        if (text != valueShown) {
            CkInvalidateLive(&graph, valueBox.intersected(rect));
            CkInvalidateLive(&graph, ValueBox(text).intersected(rect));
        }
    }
}

// The bands are part of the cached face, so new limits need new angles, a new face and a repaint
// of the whole meter.
void Meter::AlarmsChanged(CkGraph& graph) {
    AlarmAngles();
    DropFace();
    CkInvalidate(&graph, rect);
}

// Binds the meter to another data set, which must not be null. Returns 0 if it was bound to that
// set already and 1 after a change.
int Meter::Rebind(CkGraph& graph, DynDataSet* set) {
    if (dataSet == set) {
        return 0;
    }
    Unbind(dataSet);
    Bind(set);
    dataSet = set;
    set->spare = 1;
    // These read the data set, so they come after the pointer is replaced. The face goes too, as
    // it holds the units, the bands and labels that may come from the set's own formatting.
    AlarmAngles();
    MoveNeedles();
    DropFace();
    CkInvalidate(&graph, rect);
    return 1;
}

// The data set's display function has the first say; if there is none, or it returns null, the
// number is formatted with the given precision. An empty text counts as an answer. Scale labels
// pass -1 as channel, which lets the function tell them from live values.
QString Meter::ValueText(double value, int precision, int chan) const {
    if (dataSet != nullptr && dataSet->display != nullptr) {
        if (const char* text = dataSet->display(sequence, static_cast<float>(value), chan)) {
            return QString::fromLatin1(text);
        }
    }
    return CkNumberText(value, precision);
}

// Paints a ring segment as one polygon: along the outer edge and back along the inner one. The
// angles may come in either order, and an empty span or width paints nothing.
void Meter::PaintBand(QPainter& painter, double a1, double a2, double outer, double width,
                      CkColour colour) const {
    if (a2 < a1) {
        std::swap(a1, a2);
    }
    if (a2 - a1 <= 0 || width <= 0) {
        return;
    }
    QPainterPath path;
    // Steps are at most one degree long, so the edge looks round: a span of 2.5 degrees takes
    // three.
    const int steps = std::max(1, static_cast<int>(std::ceil(a2 - a1)));
    for (int i = 0; i <= steps; ++i) {
        const QPointF p = At(a1 + (a2 - a1) * i / steps, outer);
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    for (int i = steps; i >= 0; --i) {
        path.lineTo(At(a1 + (a2 - a1) * i / steps, outer - width));
    }
    path.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(CkQColor(colour));
    painter.drawPath(path);
}

// The outer radius of the alarm bands, or nothing when none are painted. With radius 100 and width
// 15 the bands cover 85 to 70 for inside ticks, 93.5 to 78.5 for ticks across the rim, and 100 to
// 85 for outside ticks. Labels and Foot use the same figure, so they follow a change made here.
std::optional<double> Meter::BandOuter() const {
    if (alarmBandsOn == 0 || dataSet == nullptr) return std::nullopt;
    switch (tickPosition) {
        case kInside:
            return radius - bandWidth;
        case kAcross:
            return radius - bandWidth / 2.0 + 1;
        case kOutside:
            return radius;
        default:
            return std::nullopt;
    }
}

// Paints all that stays the same while values change. It also settles labelBoxes, unitsMoved and
// valueLowered, which place the value and the units, so it has to run before PaintNeedles on a new
// layout.
void Meter::PaintFace(CkGraph& graph, QPainter& painter) {
    labelBoxes.clear();
    const CkColour bg = ownBackground != 0 ? background : graph.background;
    const QColor faceColour = CkQColor(bg);
    const QRectF dialF = QRectF(dial).adjusted(0.5, 0.5, -0.5, -0.5);
    // Face
    const bool outline = borderStyle != kNoBorder && outlineMode >= 0;
    painter.setPen(outline ? CkPen(borderPen) : QPen(Qt::NoPen));
    painter.setBrush(faceColour);
    switch (borderStyle) {
        case kRectBorder:
            painter.drawRect(QRectF(faceRect).adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case kCircleBorder:
            painter.drawEllipse(QRectF(faceRect).adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case kRoundBorder: {
            const double corner = faceRect.width() / 10.0;
            painter.drawRoundedRect(QRectF(faceRect).adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
            break;
        }
        default:
            painter.drawEllipse(dialF);
            break;
    }
    // Alarm bands along the rim
    if (const std::optional<double> bandOuter = BandOuter()) {
        const double outer = *bandOuter;
        // An alarm's zone is painted if the set has that kind of alarm and the zone's colour
        // resolves; kind 0, the normal zone, needs just the colour. The data set can't be null
        // here, because BandOuter gives no radius without one.
        auto zone = [&](int z, double a1, double a2, int kind) {
            CkColour colour = 0;
            if ((kind == 0 || (dataSet->kinds & AlarmBit(kind)) != 0) &&
                CkResolveColour(zoneColours[z], &colour)) {
                PaintBand(painter, a1, a2, outer, bandWidth, colour);
            }
        };
        const double from = fromAngle, to = toAngle;
        // High values lie at the start of the scale when high is above low, and towards its end
        // otherwise. The inner alarm is painted first and the outer one over it: with 0 to 90 over
        // 180 degrees, a high limit of 75 covers 0 to 30 and a high-high limit of 85 then covers 0
        // to 10.
        if (direction > 0) {
            zone(kZoneHigh, from, alarmAngles[0], kHigh);
            zone(kZoneHighHigh, from, alarmAngles[2], kHighHigh);
            zone(kZoneLow, alarmAngles[1], to, kLow);
            zone(kZoneLowLow, alarmAngles[3], to, kLowLow);
        } else {
            zone(kZoneHigh, alarmAngles[0], to, kHigh);
            zone(kZoneHighHigh, alarmAngles[2], to, kHighHigh);
            zone(kZoneLow, from, alarmAngles[1], kLow);
            zone(kZoneLowLow, from, alarmAngles[3], kLowLow);
        }
        zone(kZoneNormal, alarmAngles[0], alarmAngles[1], 0);
    }
    // Ticks and labels
    const QPen tickPen = CkPen(scaling);
    const QFont labelFont = CkQFont(font);
    const QFontMetrics metrics(labelFont);
    std::vector<ScaleLabel> labels;
    const double n = tickStep > 0 ? std::fabs(high - low) / tickStep : 0;
    // Whole degrees between major ticks: a range of 100 in steps of 10 over 180 degrees gives 18.
    // Steps that come to less than a degree give 0, and then neither ticks nor labels are drawn.
    const int majorStep = n > 0 ? static_cast<int>((toAngle - fromAngle) / n) : 0;
    if (majorStep > 0) {
        const double minorStep = minorTicks > 0 ? double(majorStep) / (minorTicks + 1) : majorStep / 2.0;
        // A quarter of a minor step of slack keeps a last tick that rounding puts slightly past
        // the end.
        const double end = toAngle + minorStep / 4;
        // Draws one tick and returns its inner and outer radius, from which the labels take their
        // distance.
        auto tick = [&](double angle, int length) {
            double r1 = radius - length, r2 = radius;
            if (tickPosition == kAcross) {
                r2 = radius + length;
            } else if (tickPosition == kOutside) {
                r1 = radius;
                r2 = radius + length;
            }
            painter.setPen(tickPen);
            painter.drawLine(At(angle, r1), At(angle, r2));
            return std::pair<double, double>(r1, r2);
        };
        // On a full circle the tick at the end would fall on the first one, so the count is
        // limited: 12 intervals give 12 ticks. An open scale ends through the angle test, and the
        // large number is just a bound.
        const int majors = fullCircle != 0 ? static_cast<int>(n) : 1 << 20;
        for (int i = 0; i < majors; ++i) {
            const double angle = fromAngle + double(i) * majorStep;
            if (angle > end) {
                break;
            }
            // The scale starts at the high value, and direction makes the steps run towards the
            // low one even when high is the smaller number.
            const double value = high - direction * i * tickStep;
            const auto [r1, r2] = tick(angle, tickLength);
            // Labels inside the rim keep clear of the alarm bands as well as of the ticks.
            const std::optional<double> bandOuter = BandOuter();
            const double inner = bandOuter ? std::min<double>(r1, *bandOuter - bandWidth) : r1;
            labels.push_back(
                {angle, labelPosition == kInside ? inner : r2, ValueText(value, labelPrecision, -1)});
            for (int j = 1; j <= minorTicks; ++j) {
                const double a = angle + j * minorStep;
                // On a full circle the minor ticks after the last major one stop before they reach
                // the first tick again.
                if (a > end || (fullCircle != 0 && i == majors - 1 && a >= toAngle)) {
                    break;
                }
                tick(a, 3 * tickLength / 5);
            }
            if (angle + majorStep > end) {
                break;
            }
        }
    }
    CkColour textColour = kCkBlack;
    CkResolveColour(font.colourIndex, &textColour);
    painter.setPen(CkQColor(textColour));
    // A place found for an earlier face must not carry over, since FitLabels falls back on
    // UnitsBox, which reads it.
    unitsMoved.reset();
    const LabelFit fit = FitLabels(labelFont, labels);
    painter.setFont(fit.font);
    const QFontMetrics fitted(fit.font);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (fit.boxes[i].isEmpty()) {
            continue;
        }
        labelBoxes.push_back(fit.boxes[i]);
        painter.drawText(QPointF(fit.boxes[i].left(), fit.boxes[i].top() + fitted.ascent()), labels[i].text);
    }
    // Units
    painter.setFont(labelFont);
    // Tested again, now against just the labels that were painted: where some were left out, the
    // units may have a free place they lacked before.
    UnitsFit(labelBoxes, &unitsMoved);
    if (unitsTextOn != 0 && dataSet != nullptr) {
        const QString units = QString::fromLatin1(dataSet->units);
        const QPointF at = UnitsCentre();
        painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(units) / 2.0, at.y() + textHeight / 2.0),
                         units);
    }
    // Dial outline
    if (dialOutlineOn != 0) {
        painter.setPen(tickPen);
        painter.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from the right, which is the
        // same direction as At.
        painter.drawArc(dialF, fromAngle * 16, (toAngle - fromAngle) * 16);
    }
    // Scale background of the arc and pie meters
    CkColour scaleBg = 0;
    if (subtype == kArc && CkResolveColour(backgroundIndex, &scaleBg)) {
        // The same radius and width as the value's arc in PaintNeedles, so the value covers its
        // background exactly.
        PaintBand(painter, fromAngle, toAngle, valueRadius + arcWidth / 2.0, arcWidth, scaleBg);
    } else if (subtype == kPie && CkResolveColour(backgroundIndex, &scaleBg) && backgroundIndex != 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(CkQColor(scaleBg));
        const QRectF pie(centre.x() - valueRadius, centre.y() - valueRadius, 2.0 * valueRadius,
                         2.0 * valueRadius);
        painter.drawPie(pie, fromAngle * 16, (toAngle - fromAngle) * 16);
    }
}

// Paints what follows the data, over the finished face: the value text first, then the sector or
// the needles, which may therefore cross the text. Without a data set it paints nothing.
void Meter::PaintNeedles(CkGraph& graph, QPainter& painter) {
    (void)graph;
    if (dataSet == nullptr) {
        return;
    }
    const CkColour bg = ownBackground != 0 ? background : graph.background;
    if (valueTextOn != 0) {
        const int c = channel >= 0 ? channel : 0;
        const QString text = ValueText(dataSet->last[c], valuePrecision, c);
        QFont f = CkQFont(font);
        f.setWeight(QFont::DemiBold);
        const QPointF at = ValueCentre();
        const int w = ck::LaidOutAdvance(f, text);
        painter.fillRect(QRectF(at.x() - w / 2.0 - 2, at.y() - textHeight / 2.0 - 1, w + 4, textHeight + 4),
                         CkQColor(bg));
        // Update compares with this text and invalidates this box, so both must describe what is
        // really on the screen.
        valueShown = text;
        valueBox = ValueBox(text);
        CkColour textColour = kCkBlack;
        CkResolveColour(font.colourIndex, &textColour);
        painter.setPen(CkQColor(ck::ReadableTextColour(textColour, bg)));
        ck::DrawLaidOut(painter, f, QPointF(at.x() - w / 2.0, at.y() + textHeight / 2.0), text);
    }
    if (subtype == kArc || subtype == kPie) {
        // The sector runs from the centre value to the current one, so it can grow to either side.
        // The two angles are sorted before painting.
        const double from = sectorAngle;
        const double to = needles[0].exact;
        const CkColour colour = needles[0].colour;
        if (subtype == kArc) {
            PaintBand(painter, std::min(from, to), std::max(from, to), valueRadius + arcWidth / 2.0, arcWidth,
                      colour);
        } else {
            painter.setPen(CkPenOf(colour, 1));
            painter.setBrush(CkQColor(colour));
            const QRectF pie(centre.x() - valueRadius, centre.y() - valueRadius, 2.0 * valueRadius,
                             2.0 * valueRadius);
            // A pie without any span would be invisible, so a value right at the centre value is
            // shown as a line.
            if (from == to) {
                painter.drawLine(centre, At(from, valueRadius));
            } else {
                painter.drawPie(pie, static_cast<int>(std::min(from, to) * 16),
                                static_cast<int>(std::fabs(to - from) * 16));
            }
        }
        return;
    }
    const double hub = 0.05 * radius;
    // Backwards, so that the first needle ends up on top of the others.
    for (int k = needleCount - 1; k >= 0; --k) {
        const Needle& needle = needles[k];
        const QColor colour = CkQColor(needle.colour);
        const double a = needle.exact;
        const QPointF tip = At(a, needle.radius);
        const double across = a + 90;
        switch (needleStyle) {
            case 0:
                painter.setPen(CkPenOf(needle.colour, needleLine));
                painter.drawLine(centre, tip);
                break;
            case 1:
                painter.setPen(CkPenOf(needle.colour, needleLine));
                // Starts at the ring's edge, not the centre, so the ring around the hub stays
                // open.
                painter.drawLine(At(a, hub), tip);
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(centre, hub, hub);
                break;
            case 2:
            case 3: {
                const double b = needleBase / 2.0;
                const QPointF side1(centre.x() + b * Cos(across), centre.y() - b * Sin(across));
                const QPointF side2(centre.x() - b * Cos(across), centre.y() + b * Sin(across));
                const QPointF polygon[] = {tip, side1, side2};
                painter.setPen(QPen(colour, 1));
                if (needleStyle == 2) {
                    painter.setBrush(colour);
                    painter.drawPolygon(polygon, 3);
                } else {
                    painter.drawLine(tip, side1);
                    painter.drawLine(tip, side2);
                }
                break;
            }
            default: {
                // Styles 4 and 5 are a long four-cornered shape that is widest a fifth of the tail
                // behind the centre. Style 4 is filled, style 5 is an outline.
                const double t = needle.tail;
                const double half = (kUnit + needleBase) / 1.8;
                const QPointF tail = At(a + 180, t);
                const QPointF back = At(a + 180, t / 5);
                const QPointF side1(back.x() + half * Cos(across), back.y() - half * Sin(across));
                const QPointF side2(back.x() - half * Cos(across), back.y() + half * Sin(across));
                const QPointF polygon[] = {tail, side1, tip, side2};
                painter.setPen(QPen(colour.darker(130), 1));
                painter.setBrush(needleStyle == 4 ? QBrush(colour) : QBrush(Qt::NoBrush));
                painter.drawPolygon(polygon, 4);
                break;
            }
        }
    }
    // The hub goes over the needles and hides where they meet: a disc as wide as their base with a
    // second one of half its radius on it.
    if (needleStyle >= 2) {
        const double b = needleBase / 2.0;
        QColor outer = kHubDark, inner = kHubLight;
        if (needleStyle == 2) {
            outer = CkQColor(needles[0].colour);
            inner = CkQColor(bg);
        } else if (needleStyle == 3) {
            outer = kHubLight;
            inner = kHubDark;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(outer);
        painter.drawEllipse(centre, b, b);
        painter.setBrush(inner);
        painter.drawEllipse(centre, b / 2, b / 2);
    }
}

// Lays out the meter if its measures or the graph's size changed, renews the cached face if
// needed, then puts the needles on top. The layout must come first, because it drops the face and
// sets the rect the new one is made for.
void Meter::Paint(CkGraph& graph, QPainter& painter) {
    if (geometryStale != 0 || faceSize != graph.size) {
        Position(graph);
        faceSize = graph.size;
    }
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // The image is made in real pixels for the screen's scale, so a move to a screen with another
    // ratio needs a new one.
    if (face.isNull() || faceRatio != ratio) {
        face = QImage(rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        face.setDevicePixelRatio(ratio);
        face.fill(Qt::transparent);
        QPainter facePainter(&face);
        facePainter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // The face is painted in graph coordinates, so the origin is shifted to bring the rect's
        // corner to the image's corner.
        facePainter.translate(-rect.topLeft());
        PaintFace(graph, facePainter);
        faceRatio = ratio;
    }
    // Printing draws the face directly, which keeps it as sharp as the printer allows. PaintFace
    // may then run twice, which is why it clears labelBoxes at its start.
    if (graph.printing) {
        PaintFace(graph, painter);
    } else {
        painter.drawImage(rect.topLeft(), face);
    }
    PaintNeedles(graph, painter);
}

// Finds a meter by its id, or returns null. A missing object is reported just when the caller
// asks; an object of another type is reported in any case, with the caller's text added.
Meter* FindMeter(CkGraph* graph, int id, const char* text, bool reportMissing) {
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr) {
        if (reportMissing) {
            Report(kErrNoObject);
        }
        return nullptr;
    }
    if (object->type != DK_METER) {
        Report(kErrNotBindable, kTextAfter, text);
        return nullptr;
    }
    return static_cast<Meter*>(object);
}

}  // namespace dk

using namespace dk;

// Creates a needle meter and returns its id, or 0 if the data set is unknown, the channel lies
// beyond it or the object can't be made. Lengths and offsets are relative to the plot or dial. The
// zone colours, if given, need kZones entries; the needle colours need one entry for a single
// channel, otherwise one per needle shown.
extern "C" DK_API int WRSetMeter(CkGraph* graph, int dataSet, int channel, float low, float high, float x,
                                 float y, float diameter, int fromAngle, int toAngle, int needleStyle,
                                 const int* colours, float tickLength, float tickStep, int minorTicks,
                                 int tickPosition, int labelPosition, int labelPrecision, int valueTextOn,
                                 int valuePrecision, float valueOffsetX, float valueOffsetY,
                                 int dialOutlineOn, int unitsTextOn, float unitsOffsetX, float unitsOffsetY,
                                 int alarmBandsOn, float bandWidth, const int* zoneColours) {
    DynDataSet* set = FindDataSet(dataSet);
    // Any one channel of the set, or all of them (negative); a channel beyond the set shows nothing.
    if (set == nullptr || static_cast<signed char>(channel) >= set->channels) {
        return 0;
    }
    auto meter = MakeObject<Meter>(graph);
    if (!meter) {
        return 0;
    }
    Meter& m = *meter;
    m.dataSet = set;
    set->spare = 1;
    // The narrowing to a signed byte makes 255 the same as -1, which stands for all channels. The
    // check above narrows in the same way, so the two agree.
    m.channel = static_cast<signed char>(channel);
    m.low = low;
    m.high = high;
    m.x = x;
    m.y = y;
    m.r = diameter * 0.5f;
    // Brings any number into the range 0 to 5 that PaintNeedles knows: 7 becomes 1.
    m.needleStyle = static_cast<unsigned char>(needleStyle) % 6;
    m.relativeTick = tickLength;
    m.tickStep = tickStep;
    m.minorTicks = std::max(0, minorTicks);
    m.tickPosition = tickPosition == kAcross || tickPosition == kOutside ? tickPosition : kInside;
    m.labelPosition = labelPosition == kOutside ? kOutside : kInside;
    m.labelPrecision = static_cast<unsigned char>(labelPrecision);
    m.valueTextOn = static_cast<unsigned char>(valueTextOn);
    m.valuePrecision = static_cast<unsigned char>(valuePrecision);
    m.valueOffsetX = valueOffsetX;
    m.valueOffsetY = valueOffsetY;
    m.dialOutlineOn = static_cast<unsigned char>(dialOutlineOn);
    m.unitsTextOn = static_cast<unsigned char>(unitsTextOn);
    m.unitsOffsetX = unitsOffsetX;
    m.unitsOffsetY = unitsOffsetY;
    m.alarmBandsOn = static_cast<unsigned char>(alarmBandsOn);
    m.relativeBandWidth = bandWidth;
    m.background = graph->background;
    m.needleCount = m.channel >= 0 ? 1 : std::min(set->channels, kMaxNeedles);
    m.bandStop = high;
    m.bandStart = low;
    // Needs the data set, low and high in place, because it goes on to compute the degrees per
    // unit and the alarm angles.
    m.Angles(fromAngle, toAngle);
    m.fromCopy = m.fromAngle;
    m.toCopy = m.toAngle;
    for (int z = 0; z < kZones; ++z) {
        m.zoneColours[z] = zoneColours != nullptr ? zoneColours[z] : kDefaultZones[z];
    }
    for (int k = 0; k < kMaxNeedles; ++k) {
        const int index =
            colours != nullptr ? colours[m.channel >= 0 ? 0 : std::min(k, m.needleCount - 1)] : 0;
        m.needles[k].colourIndex = index;
        m.needles[k].colour = Resolve(index, kCkBlack);
        m.needles[k].angle = m.fromAngle;
        m.needles[k].exact = m.fromAngle;
    }
    // Laid out and moved to the current values before the graph takes it over, so the first paint
    // doesn't show the needles at the start of the scale.
    m.Position(*graph);
    m.MoveNeedles();
    return Adopt(graph, std::move(meter));
}

namespace {

// Builds an ordinary meter with one needle and labels outside the rim, then turns it into an arc
// or a pie. A negative channel becomes channel 0, since a sector can show just one value.
int ArcOrPie(CkGraph* graph, int dataSet, int channel, float low, float high, float centreValue, float x,
             float y, float diameter, int from, int to, int valueColour, int backgroundColour, float arcWidth,
             float tickLength, float tickStep, int minorTicks, int tickPosition, int labelPrecision,
             int valueTextOn, int valuePrecision, float vox, float voy, int dial, int units, float uox,
             float uoy, int bands, float bandWidth, const int* zones, int subtype) {
    const int colours[1] = {valueColour};
    const int id =
        WRSetMeter(graph, dataSet, std::max(0, channel), low, high, x, y, diameter, from, to, 0, colours,
                   tickLength, tickStep, minorTicks, tickPosition, 4, labelPrecision, valueTextOn,
                   valuePrecision, vox, voy, dial, units, uox, uoy, bands, bandWidth, zones);
    Meter* m = FindAs<Meter>(graph, id, DK_METER);
    if (m == nullptr) {
        return 0;
    }
    m->subtype = subtype;
    m->relativeArcWidth = arcWidth;
    m->arcWidth = arcWidth > 0 ? static_cast<int>(2 * arcWidth * m->radius) : 3 * m->tickLength / 5;
    m->centreValue = centreValue;
    m->valueColourIndex = valueColour;
    m->backgroundIndex = backgroundColour;
    // Both run a second time: the sector's start depends on the centre value, and the arc width
    // and the sector's radius on the subtype, none of which were set while WRSetMeter worked.
    m->Ranges();
    m->Position(*graph);
    return id;
}

}  // namespace

extern "C" DK_API int WRSetArcMeter(CkGraph* graph, int dataSet, int channel, float low, float high,
                                    float centreValue, float x, float y, float diameter, int fromAngle,
                                    int toAngle, int valueColour, int backgroundColour, float arcWidth,
                                    float tickLength, float tickStep, int minorTicks, int tickPosition,
                                    int labelPrecision, int valueTextOn, int valuePrecision,
                                    float valueOffsetX, float valueOffsetY, int dialOutlineOn,
                                    int unitsTextOn, float unitsOffsetX, float unitsOffsetY, int alarmBandsOn,
                                    float bandWidth, const int* zoneColours) {
    return ArcOrPie(graph, dataSet, channel, low, high, centreValue, x, y, diameter, fromAngle, toAngle,
                    valueColour, backgroundColour, arcWidth, tickLength, tickStep, minorTicks, tickPosition,
                    labelPrecision, valueTextOn, valuePrecision, valueOffsetX, valueOffsetY, dialOutlineOn,
                    unitsTextOn, unitsOffsetX, unitsOffsetY, alarmBandsOn, bandWidth, zoneColours, kArc);
}

extern "C" DK_API int WRSetPieMeter(CkGraph* graph, int dataSet, int channel, float low, float high,
                                    float centreValue, float x, float y, float diameter, int fromAngle,
                                    int toAngle, int valueColour, int backgroundColour, float tickLength,
                                    float tickStep, int minorTicks, int tickPosition, int labelPrecision,
                                    int dialOutlineOn, int alarmBandsOn, float bandWidth,
                                    const int* zoneColours) {
    // A pie has no arc width of its own and shows neither value text nor units, so zeros go in for
    // those.
    return ArcOrPie(graph, dataSet, channel, low, high, centreValue, x, y, diameter, fromAngle, toAngle,
                    valueColour, backgroundColour, 0, tickLength, tickStep, minorTicks, tickPosition,
                    labelPrecision, 0, 0, 0, 0, dialOutlineOn, 0, 0, 0, alarmBandsOn, bandWidth, zoneColours,
                    kPie);
}

// Gives the meter its own background and, unless the style is 0, a border with its place and pen.
// With style 0 the background still applies, to the round dial.
extern "C" DK_API void WRSetMeterBorder(CkGraph* graph, int id, float x, float y, float width, float height,
                                        DkColour background, int style, DkColour penColour, int penWidth) {
    Meter* m = FindAs<Meter>(graph, id, DK_METER);
    if (m == nullptr) {
        return;
    }
    // The old area is invalidated before the layout changes it and the new one after, or a border
    // that shrinks or moves would leave traces.
    CkInvalidate(graph, m->rect);
    m->background = background;
    m->ownBackground = 1;
    m->borderStyle = static_cast<unsigned char>(style) % 4;
    if (m->borderStyle != kNoBorder) {
        m->borderPen = {0, penWidth, static_cast<int>(penColour)};
        m->outlineMode = 0;
        m->border[0] = x;
        m->border[1] = y;
        m->border[2] = width;
        m->border[3] = height;
    }
    m->Position(*graph);
    CkInvalidate(graph, m->rect);
}

// Stores the two values and returns 1, or 0 for an unknown meter. A repaint follows just when
// alarm bands are shown.
extern "C" DK_API int WRSetMeterAlarmStartStop(CkGraph* graph, int id, float start, float stop) {
    Meter* m = FindAs<Meter>(graph, id, DK_METER);
    if (m == nullptr) {
        return 0;
    }
    m->bandStart = start;
    m->bandStop = stop;
    if (m->alarmBandsOn != 0) {
        m->AlarmsChanged(*graph);
    }
    return 1;
}

namespace {
/// Under a title the plot is lifted only as far as the dial reaches down (CkObject::Foot): a
/// dial that now reaches further, or less far, has its plot fitted again.
void RefitUnderTitle(CkGraph* graph) {
    if (graph->plotLeastBottom > 0) {
        CkRefitPlot(graph);
    }
}
}  // namespace

// Changes the scale's values but not the layout: the size of the dial doesn't depend on them, so
// Position isn't needed. The factor has to be renewed before the needles move by it. Without
// redraw the new face appears with the next paint.
extern "C" DK_API void WRChangeMeterRange(CkGraph* graph, int id, float low, float high, float centreValue,
                                          int redraw) {
    Meter* m = FindMeter(graph, id, "", false);
    if (m == nullptr) {
        return;
    }
    m->low = low;
    m->high = high;
    m->centreValue = centreValue;
    m->Ranges();
    m->MoveNeedles();
    m->DropFace();
    if (redraw != 0) {
        CkInvalidate(graph, m->rect);
    }
}

extern "C" DK_API void WRGetMeterRange(CkGraph* graph, int id, float* low, float* high, float* centreValue) {
    Meter* m = FindMeter(graph, id, "", false);
    if (m == nullptr) {
        return;
    }
    if (low != nullptr) *low = m->low;
    if (high != nullptr) *high = m->high;
    if (centreValue != nullptr) *centreValue = m->centreValue;
}

// Changes the ticks and lays the meter out again. Other than the step, the values are taken as
// given or brought into range.
extern "C" DK_API void WRChangeMeterTicks(CkGraph* graph, int id, float tickLength, float step,
                                          int minorTicks, int tickPosition, int redraw) {
    Meter* m = FindMeter(graph, id, "", false);
    if (m == nullptr) {
        return;
    }
    // Compared before the field is overwritten. Ticks that move in or out change the meter's area,
    // so it is repainted even when the caller asked for no redraw.
    const bool grew = (m->tickPosition == kInside) != (tickPosition == kInside);
    CkInvalidate(graph, m->rect);
    m->relativeTick = tickLength;
    // A step longer than the whole scale is ignored and the old one stays: 150 on a scale from 0
    // to 100 changes nothing.
    if (step <= std::fabs(m->high - m->low)) {
        m->tickStep = step;
    }
    m->minorTicks = std::max(0, minorTicks);
    m->tickPosition = tickPosition == kAcross || tickPosition == kOutside ? tickPosition : kInside;
    m->Position(*graph);
    // Has to follow Position, because Foot reads the new radius and tick length.
    RefitUnderTitle(graph);
    if (redraw != 0 || grew) {
        CkInvalidate(graph, m->rect);
    }
}

extern "C" DK_API void WRGetMeterTicks(CkGraph* graph, int id, float* tickLength, float* step,
                                       int* minorTicks, int* tickPosition) {
    Meter* m = FindMeter(graph, id, "", true);
    if (m == nullptr) {
        return;
    }
    if (tickLength != nullptr) *tickLength = m->relativeTick;
    if (step != nullptr) *step = m->tickStep;
    if (minorTicks != nullptr) *minorTicks = m->minorTicks;
    if (tickPosition != nullptr) *tickPosition = m->tickPosition;
}

extern "C" DK_API void WRChangeMeterCenter(CkGraph* graph, int id, float x, float y, float diameter,
                                           int redraw) {
    Meter* m = FindMeter(graph, id, "", true);
    if (m == nullptr) {
        return;
    }
    if (redraw != 0) {
        CkInvalidate(graph, m->rect);
    }
    m->x = x;
    m->y = y;
    m->r = diameter * 0.5f;
    m->Position(*graph);
    RefitUnderTitle(graph);
    CkInvalidate(graph, m->rect);
}

extern "C" DK_API void WRGetMeterCenter(CkGraph* graph, int id, float* x, float* y, float* diameter) {
    Meter* m = FindMeter(graph, id, "", true);
    if (m == nullptr) {
        return;
    }
    if (x != nullptr) *x = m->x;
    if (y != nullptr) *y = m->y;
    if (diameter != nullptr) *diameter = 2 * m->r;
}

// The dial's size and centre don't depend on the angles, so there is no new layout of the meter
// itself. Its lowest point does, which may call for a new fit of the plot, and the needles need
// new angles.
extern "C" DK_API void WRChangeMeterAngles(CkGraph* graph, int id, int fromAngle, int toAngle, int redraw) {
    Meter* m = FindMeter(graph, id, "", true);
    if (m == nullptr) {
        return;
    }
    m->Angles(fromAngle, toAngle);
    RefitUnderTitle(graph);
    m->MoveNeedles();
    m->DropFace();
    if (redraw != 0) {
        CkInvalidate(graph, m->rect);
    }
}

// Gives the stored angles, which may differ from the ones passed in: a scale set from 315 to 45
// comes back as 315 and 405.
extern "C" DK_API void WRGetMeterAngles(CkGraph* graph, int id, int* fromAngle, int* toAngle) {
    Meter* m = FindMeter(graph, id, "", true);
    if (m == nullptr) {
        return;
    }
    if (fromAngle != nullptr) *fromAngle = m->fromAngle;
    if (toAngle != nullptr) *toAngle = m->toAngle;
}

extern "C" DK_API void MapMeter(CkGraph* graph, void* painter, int width, int height) {
    auto* p = static_cast<QPainter*>(painter);
    if (graph == nullptr || p == nullptr) {
        return;
    }
    // One device unit is one pixel: the bitmap maps like the window.
    p->setWindow(0, 0, width, height);
    p->setViewport(0, 0, width, height);
}

// Reports where texts stand: first the value, then the units, then the labels actually painted.
// Each box takes four ints, left, top, right and bottom, with the last two still inside the box.
// The capacity counts boxes, not ints. The result is the full number even if fewer were written,
// so a call with null boxes tells the size needed: five labels give 7 boxes, or 28 ints.
extern "C" DK_API int WRGetMeterTextBoxes(CkGraph* graph, int id, int* boxes, int capacity) {
    Meter* m = FindMeter(graph, id, " - WRGetMeterTextBoxes", true);
    if (m == nullptr) {
        return 0;
    }
    // Before the value is first painted its box is null, but it keeps its place in the list so the
    // order doesn't shift.
    std::vector<QRect> all{m->valueShown.isNull() ? QRect() : m->ValueBox(m->valueShown), m->UnitsBox()};
    all.insert(all.end(), m->labelBoxes.begin(), m->labelBoxes.end());
    for (int k = 0; k < static_cast<int>(all.size()) && k < capacity && boxes != nullptr; ++k) {
        const QRect& r = all[static_cast<std::size_t>(k)];
        boxes[4 * k] = r.left();
        boxes[4 * k + 1] = r.top();
        boxes[4 * k + 2] = r.right();
        boxes[4 * k + 3] = r.bottom();
    }
    return static_cast<int>(all.size());
}
