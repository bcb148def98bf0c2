#pragma once
/// Drawing primitives shared by the objects: world to device with the pen-up mark, polylines
/// with gaps, steps, alarm-coloured traces and the plot clip.

#include "core/dyn_object.h"

#include <QPainter>
#include <vector>

namespace dk {

constexpr int kPenUp = 32000;  ///< a device coordinate that marks a missing point
constexpr int kDeviceLow = -20000;

/// Clamps a device coordinate, in floating point before the conversion so that nothing overflows.
int ClampDevice(double v);

/// World value to device coordinate along the object's time/x axis (direction 0) or value/y axis
/// (direction 1); 1e20 or more gives the pen-up mark. The object's axes are used when it has
/// them, else the graph's world ranges.
int rtWorldToDevice(const CkGraph& graph, const DynObject& object, int direction, float value);

/// A polyline through device points; a point with a pen-up coordinate lifts the pen.
void rtPolylineGaps(QPainter& painter, const std::vector<QPoint>& points);
/// The same drawn as steps: horizontal then vertical (mode 1) or vertical then horizontal (2).
void StepLine(QPainter& painter, const std::vector<QPoint>& points, int mode);
enum AlarmZone : int { kBelowLow = -1, kNormalZone = 0, kAboveHigh = 1 };
/// The zone of a device value between the device positions of a high and a low limit, whichever
/// way the axis runs: higher values lie on the high limit's side of the low one.
AlarmZone ZoneOf(double value, int highLevel, int lowLevel);
/// A trace coloured by the device positions of two limits along its value coordinate (y, or x
/// when valueAlongX): beyond the high one in `high`, beyond the low one in `low`, else in the
/// pen's own colour, whichever way the axis runs. Segments that cross a limit are split.
void AlarmTrace(QPainter& painter, const std::vector<QPoint>& points, const QPen& pen, int highLevel,
                int lowLevel, const QColor& high, const QColor& low, bool valueAlongX = false);
/// Clips the painter to the graph's plot rectangle.
void ClipToPlot(const CkGraph& graph, QPainter& painter);
/// The bounding rectangle of a few points, grown by a margin (for invalidation).
QRect PointsRect(std::initializer_list<QPoint> points, int margin);

}  // namespace dk
