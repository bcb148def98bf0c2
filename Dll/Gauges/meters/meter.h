#pragma once
/// Meters (type 110): a scale over an arc with major and minor ticks and labels, a needle per
/// shown channel, alarm bands along the rim, a face with an optional border, and texts for the
/// value and the units. Subtype 0 round meter, 1 pie meter, 2 arc meter.
///
/// Angles are whole degrees counter-clockwise from 3 o'clock; the scale runs from the high end
/// at the from angle to the low end at the to angle (to > from always). The static face is
/// painted once into a cache, dropped on resize or on any change; needles and the value text
/// are painted over it at every paint. A new value repaints only the places that the needles
/// left and took and, when its text differs from the one shown, the value box; a needle whose
/// tip would move by less than half a pixel stays where it is drawn.
///
/// The texts are laid out from their font at the dial's present size: in a small dial the labels
/// step their font down (and leave out those that still crowd the others), the units move to
/// the hub when they would stand on a label, and the value stays inside the plot, so that a host
/// text under it (a title) stays free.

#include "core/dyn_object.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <optional>
#include <vector>

namespace dk {

constexpr int kMaxNeedles = 5;
constexpr int kZones = 5;

struct Needle {
    int angle = 0;     ///< whole degrees
    double exact = 0;  ///< the unrounded angle the needle is drawn at
    int radius = 0;
    int tail = 0;
    CkColour colour = kCkBlack;
    int colourIndex = 0;
};

class Meter : public DynObject {
public:
    Meter() : DynObject(DK_METER, 0) {}
    void Paint(CkGraph& graph, QPainter& painter) override;
    void Update(CkGraph& graph) override;
    void AlarmsChanged(CkGraph& graph) override;
    int Rebind(CkGraph& graph, DynDataSet* set) override;
    bool ChannelColour(int channelShown, CkColour* colour) const override {
        for (int k = 0; k < needleCount; ++k) {
            if ((channel >= 0 ? channel : k) == channelShown) {
                *colour = needles[k].colour;
                return true;
            }
        }
        return false;
    }
    /// The lowest row of what the meter draws: its value and units, the rim with its ticks and
    /// bands along the arc, and the hub.
    [[nodiscard]] std::optional<int> Foot(const CkGraph& graph) const override;
    void PlotChanged(CkGraph& graph) override {
        Position(graph);
        faceSize = graph.size;
    }

    void Position(const CkGraph& graph);
    void Angles(int from, int to);
    void AlarmAngles();
    void Ranges();
    void NeedleRadii();
    /// Moves every needle to its channel's last value; true when any whole-degree angle changed.
    bool MoveNeedles();
    /// Moves the needles whose tips would travel half a pixel or more to their channels' last
    /// values; true when any moved.
    bool FollowValues();
    /// The device rectangle that needle k covers where it is drawn, hub and antialiasing included.
    [[nodiscard]] QRect NeedleBounds(int k) const;
    /// What the value box covers with this text: its fill and its glyphs.
    [[nodiscard]] QRect ValueBox(const QString& text) const;
    /// Where the value text and the units text are centred: at their offsets, but where the
    /// value would stand on the units below the centre of a small dial whose scale stays above
    /// the centre (the title leaves no room further down), the units go just above the hub and
    /// the value takes their place.
    /// Both stay inside the plot: the value box ends at its foot, and the units line above the
    /// value box, so that a text the host writes under the plot (a title) stays free.
    [[nodiscard]] QPointF ValueCentre() const;
    [[nodiscard]] QPointF UnitsCentre() const;
    /// What the units text covers, empty without one.
    [[nodiscard]] QRect UnitsBox() const;
    /// A scale label: its tick's angle, the radius of the tick's end it stands beside, its text.
    struct ScaleLabel {
        double angle;
        double edge;
        QString text;
    };
    struct LabelFit {
        QFont font;
        std::vector<QRect> boxes;  ///< one per label, empty where it is left out
    };
    /// Where a label stands in the font of these metrics.
    [[nodiscard]] QRect LabelBox(const QFontMetrics& metrics, const ScaleLabel& label) const;
    /// The labels' font and boxes: as given, or stepped down in a small dial until they keep
    /// apart and clear of the value, which goes down to the plot's foot first where that clears
    /// it (valueLowered); labels that still crowd the others are left out.
    [[nodiscard]] LabelFit FitLabels(const QFont& given, const std::vector<ScaleLabel>& labels);
    /// Whether the units find a place clear of the labels and the value: their own, or (in
    /// `moved`) just under or just above the hub.
    bool UnitsFit(const std::vector<QRect>& labels, std::optional<double>* moved) const;
    /// The units' box with their centre line at y, or at their own place.
    [[nodiscard]] QRect UnitsBoxAt(std::optional<double> y) const;
    [[nodiscard]] QPointF UnitsCentreAt(std::optional<double> moved) const;
    [[nodiscard]] bool ValueMeetsUnits() const;
    void DropFace() { face = QImage(); }
    [[nodiscard]] int ValueAngle(double value, double* exact) const;
    [[nodiscard]] QPointF At(double angle, double radius) const;

    int fromAngle = 0, toAngle = 0;
    int fromCopy = 0, toCopy = 0;
    int fullCircle = 0;
    int direction = 1;
    float low = 0, high = 1;
    float centreValue = 0;
    float degreesPerUnit = 0;
    float x = 0.5f, y = 0.5f, r = 0.4f;
    float relativeTick = 0.05f;
    float tickStep = 0.1f;
    int minorTicks = 0;
    int tickPosition = 0;
    int labelPosition = 0;
    int labelPrecision = 1;
    int valueTextOn = 0;
    int valuePrecision = 1;
    float valueOffsetX = 0, valueOffsetY = 0;
    int dialOutlineOn = 0;
    int unitsTextOn = 0;
    float unitsOffsetX = 0, unitsOffsetY = 0;
    int alarmBandsOn = 0;
    float relativeBandWidth = 0;
    int zoneColours[kZones] = {10, 12, 9, 4, 1};
    int alarmAngles[4] = {};  ///< high, low, high-high, low-low
    float bandStop = 0, bandStart = 0;
    int needleStyle = 0;
    int needleCount = 1;
    int channel = -1;
    Needle needles[kMaxNeedles];
    int needleBase = 3;
    int needleLine = 1;
    int borderStyle = 0;
    CkLine borderPen{0, 1, 0};
    int outlineMode = -1;
    CkColour background = kCkWhite;
    int ownBackground = 0;
    float border[4] = {};  ///< x, y, width, height (normalised)
    int geometryStale = 1;
    // Device geometry
    QPointF centre;
    int radius = 0;
    int tickLength = 0;
    int bandWidth = 0;
    int arcWidth = 0;
    int valueRadius = 0;
    int textHeight = 12;
    int textDescent = 3;
    QRect dial;
    QRect faceRect;  ///< the face within its border; `rect` reaches down to the value's lowest place
    int plotBottom =
        0;  ///< the lowest row the value may reach: the plot's foot, above the host's least bottom
    std::vector<QRect> labelBoxes;     ///< the scale labels' boxes of the last face painted
    std::optional<double> unitsMoved;  ///< the units' centre line, where the labels moved them
    bool valueLowered = false;         ///< the value stands at the plot's foot, below the labels
    QImage face;
    QSize faceSize;
    QString valueShown;  ///< the value text of the last paint
    QRect valueBox;      ///< and the box it covered
    qreal faceRatio = 0;
    // Arc and pie meters
    int backgroundIndex = -1;
    int valueColourIndex = 0;
    float relativeArcWidth = 0;  ///< the arc meter's width as given
    int sectorAngle = 0;

private:
    void PaintFace(CkGraph& graph, QPainter& painter);
    void PaintNeedles(CkGraph& graph, QPainter& painter);
    /// The outer edge of the alarm bands along the rim; none when no band is drawn.
    [[nodiscard]] std::optional<double> BandOuter() const;
    void PaintBand(QPainter& painter, double a1, double a2, double outer, double width,
                   CkColour colour) const;
    QString ValueText(double value, int precision, int chan) const;
};

Meter* FindMeter(CkGraph* graph, int id, const char* text, bool reportMissing);

}  // namespace dk
