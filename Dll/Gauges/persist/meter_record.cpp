// The meter record (110): round, pie and arc meters with their border, font and tick pen.

#include "persist/persistence.h"

#include "datasets/data_set.h"
#include "meters/meter.h"

#include <QIODevice>

namespace dk {
namespace {

constexpr int kFixed = 260;
// Byte offsets shared by SaveMeter and RestoreMeter; the last field, at 256, ends at 260, the size
// kFixed gives. The font takes 64 bytes from 16, and the border takes 192, 196, 200 and 204. The
// words at 132, 184, 208 and 212 have no name and are neither set nor read by the two functions.
enum Offset : int {
    kNumber = 12,
    kFont = 16,
    kSetId = 80,
    kChannel = 84,
    kTickStyle = 88,  // the tick pen: style, width, colour
    kTickWidth = 92,
    kTickColour = 96,
    kRangeLow = 100,
    kRangeHigh = 104,
    kX = 108,
    kY = 112,
    kDiameter = 116,
    kFrom = 120,
    kTo = 124,
    kNeedleStyle = 128,
    kTickLength = 136,
    kTickStep = 140,
    kMinorTicks = 144,
    kTickPosition = 148,
    kLabelPosition = 152,
    kLabelPrecision = 156,
    kValueTextOn = 160,
    kValuePrecision = 164,
    kDialOutline = 168,
    kUnitsTextOn = 172,
    kBandsOn = 176,
    kBandWidth = 180,
    kColourCount = 188,
    kBorder = 192,  // four floats
    kOwnBackground = 216,
    kBorderPenWidth = 220,
    kBorderColour = 224,
    kBorderBackground = 228,
    kBorderStyle = 232,
    kArcWidth = 236,
    kCentreValue = 240,
    kValueOffsetX = 244,
    kValueOffsetY = 248,
    kUnitsOffsetX = 252,
    kUnitsOffsetY = 256,
};
// These values are stored in the record as the subtype, so they must stay equal to the ones the
// meters carry.
constexpr int kRound = 0, kPie = 1, kArc = 2;
// The length of the zone array in the file: the meter's zone colours and one closing 0. Both
// functions depend on it, and the array carries no count of its own.
constexpr int kZoneBlock = 6;
constexpr int kMaxColourWords = 8;

}  // namespace

// Writes the fixed part, then two arrays: the colours, whose length depends on the subtype and is
// stored at kColourCount, and the zone block of fixed length.
bool SaveMeter(QIODevice* file, CkGraph& graph, DynObject& object) {
    (void)graph;
    const auto& m = static_cast<const Meter&>(object);
    RecordOut out(DK_METER, m.subtype, kFixed);
    out.Int(kNumber, m.id);
    out.Font(kFont, m.font, true);
    out.Int(kSetId, m.dataSet != nullptr ? m.dataSet->id : 0);
    out.Int(kChannel, m.channel);
    out.Int(kTickStyle, m.scaling.style);
    out.Int(kTickWidth, m.scaling.width);
    out.Int(kTickColour, m.scaling.colourIndex);
    out.Float(kRangeLow, m.low);
    out.Float(kRangeHigh, m.high);
    out.Float(kX, m.x);
    out.Float(kY, m.y);
    // The meter keeps its radius but the creators take a diameter, so a radius of 1.5 is saved as
    // 3.0.
    out.Float(kDiameter, 2 * m.r);
    out.Int(kFrom, m.fromAngle);
    out.Int(kTo, m.toAngle);
    out.Int(kNeedleStyle, m.needleStyle);
    // The tick length, band width and arc width are saved in their relative form, and RestoreMeter
    // passes them to the creators as they are.
    out.Float(kTickLength, m.relativeTick);
    out.Float(kTickStep, m.tickStep);
    out.Int(kMinorTicks, m.minorTicks);
    out.Int(kTickPosition, m.tickPosition);
    out.Int(kLabelPosition, m.labelPosition);
    out.Int(kLabelPrecision, m.labelPrecision);
    out.Int(kValueTextOn, m.valueTextOn);
    out.Int(kValuePrecision, m.valuePrecision);
    out.Int(kDialOutline, m.dialOutlineOn);
    out.Int(kUnitsTextOn, m.unitsTextOn);
    out.Int(kBandsOn, m.alarmBandsOn);
    out.Float(kBandWidth, m.relativeBandWidth);
    for (int k = 0; k < 4; ++k) {
        out.Float(kBorder + 4 * k, m.border[k]);
    }
    out.Int(kOwnBackground, m.ownBackground);
    out.Int(kBorderPenWidth, m.borderPen.width);
    out.Int(kBorderColour, m.borderPen.colourIndex);
    out.Word(kBorderBackground, m.background);
    out.Int(kBorderStyle, m.borderStyle);
    out.Float(kArcWidth, m.relativeArcWidth);
    out.Float(kCentreValue, m.centreValue);
    out.Float(kValueOffsetX, m.valueOffsetX);
    out.Float(kValueOffsetY, m.valueOffsetY);
    out.Float(kUnitsOffsetX, m.unitsOffsetX);
    out.Float(kUnitsOffsetY, m.unitsOffsetY);
    std::vector<std::int32_t> colours;
    // A round meter stores one colour per needle. Pie and arc meters store exactly two, first the
    // value colour and then the background; RestoreMeter picks them by position.
    if (m.subtype == kRound) {
        for (const Needle& needle : m.needles) {
            colours.push_back(needle.colourIndex);
        }
    } else {
        colours = {m.valueColourIndex, m.backgroundIndex};
    }
    out.Int(kColourCount, static_cast<std::int32_t>(colours.size()));
    out.Array(colours);
    std::vector<std::int32_t> zones(std::begin(m.zoneColours), std::end(m.zoneColours));
    // Fills the block up to kZoneBlock entries. Without it the reader would take four bytes of the
    // next record.
    zones.push_back(0);
    out.Array(zones);
    return out.WriteTo(file);
}

// Reads the fixed part and both arrays before anything is created, so a damaged record leaves no
// half-made meter. Then font and tick pen are made current, the creator for the subtype is called,
// and the border is added last.
int RestoreMeter(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kFixed);
    const int count = in ? in->Int(kColourCount) : -1;
    const int subtype = in ? in->Int(8) : -1;
    std::vector<std::int32_t> colours, zones;
    // The count is -1 if the fixed part could not be read, and it is checked before it sizes an
    // array. Pie and arc meters need two colours: with a count of 1, the padding below would pass
    // as a background colour of 0.
    if (!in || count < 0 || count > kMaxColourWords || (subtype != kRound && count < 2) ||
        !RecordIn::ReadArray(file, count, &colours) || !RecordIn::ReadArray(file, kZoneBlock, &zones)) {
        return Unreadable(file);
    }
    // WRSetMeter gets the needle colours without a count, so the array is filled up with zeros to
    // its greatest length.
    colours.resize(kMaxColourWords, 0);
    // None of the three creators takes a font, so it has to be current before they run.
    MakeFontCurrent(in->Font(kFont));
    CkGraph* g = &graph;
    const int set = CurrentSet();
    // Stays 0 for an unknown subtype, because the default branch only leaves the switch. The
    // border is then skipped, and Restored is called with 0.
    int id = 0;
    {
        // The ticks are drawn with the context's line while the meter is made.
        const CurrentLine ticks({in->Int(kTickStyle), in->Int(kTickWidth), in->Int(kTickColour)});
        switch (subtype) {
            case kRound:
                id = WRSetMeter(g, set, in->Int(kChannel), in->Float(kRangeLow), in->Float(kRangeHigh),
                                in->Float(kX), in->Float(kY), in->Float(kDiameter), in->Int(kFrom),
                                in->Int(kTo), in->Int(kNeedleStyle), colours.data(), in->Float(kTickLength),
                                in->Float(kTickStep), in->Int(kMinorTicks), in->Int(kTickPosition),
                                in->Int(kLabelPosition), in->Int(kLabelPrecision), in->Int(kValueTextOn),
                                in->Int(kValuePrecision), in->Float(kValueOffsetX), in->Float(kValueOffsetY),
                                in->Int(kDialOutline), in->Int(kUnitsTextOn), in->Float(kUnitsOffsetX),
                                in->Float(kUnitsOffsetY), in->Int(kBandsOn), in->Float(kBandWidth),
                                zones.data());
                break;
            case kPie:
                // The pie creator has no arguments for the label position, the value text or the
                // units text, so those fields of the record are not used for it.
                id = WRSetPieMeter(g, set, in->Int(kChannel), in->Float(kRangeLow), in->Float(kRangeHigh),
                                   in->Float(kCentreValue), in->Float(kX), in->Float(kY),
                                   in->Float(kDiameter), in->Int(kFrom), in->Int(kTo), colours[0], colours[1],
                                   in->Float(kTickLength), in->Float(kTickStep), in->Int(kMinorTicks),
                                   in->Int(kTickPosition), in->Int(kLabelPrecision), in->Int(kDialOutline),
                                   in->Int(kBandsOn), in->Float(kBandWidth), zones.data());
                break;
            case kArc:
                // Much like the pie call, but the arc width comes before the tick length, and
                // value and units text are passed with their offsets. The long row of numbers
                // converts freely between int and float, so a wrong order would still compile.
                id = WRSetArcMeter(g, set, in->Int(kChannel), in->Float(kRangeLow), in->Float(kRangeHigh),
                                   in->Float(kCentreValue), in->Float(kX), in->Float(kY),
                                   in->Float(kDiameter), in->Int(kFrom), in->Int(kTo), colours[0], colours[1],
                                   in->Float(kArcWidth), in->Float(kTickLength), in->Float(kTickStep),
                                   in->Int(kMinorTicks), in->Int(kTickPosition), in->Int(kLabelPrecision),
                                   in->Int(kValueTextOn), in->Int(kValuePrecision), in->Float(kValueOffsetX),
                                   in->Float(kValueOffsetY), in->Int(kDialOutline), in->Int(kUnitsTextOn),
                                   in->Float(kUnitsOffsetX), in->Float(kUnitsOffsetY), in->Int(kBandsOn),
                                   in->Float(kBandWidth), zones.data());
                break;
            default:
                break;
        }
    }
    // The creators know nothing of the border, so it needs a second call with the new id. It is
    // left out for a meter that has neither a border style nor its own background.
    if (id != 0 && (in->Int(kBorderStyle) != 0 || in->Int(kOwnBackground) != 0)) {
        // The border pen colour is stored as an index and has to be turned back into a colour
        // here, while the background was saved as a colour and is passed on directly.
        WRSetMeterBorder(g, id, in->Float(kBorder), in->Float(kBorder + 4), in->Float(kBorder + 8),
                         in->Float(kBorder + 12), in->Word(kBorderBackground), in->Int(kBorderStyle),
                         CkColourOfIndex(in->Int(kBorderColour)), in->Int(kBorderPenWidth));
    }
    return Restored(graph, in->Int(kNumber), id);
}

}  // namespace dk
