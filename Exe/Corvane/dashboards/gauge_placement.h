#pragma once
/// Where a gauge window goes on the desktop when it has no place of its own, or when its stored
/// place is already taken by another gauge: the first free place, row by row from the top and
/// left to right in each row, that covers neither the main window nor any gauge already placed
/// by any board, so that two machines' dashboards never stand on each other.

#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

/// The space kept between two windows.
inline constexpr int kGaugeGap = 4;
/// A window manager's frame, counted before the window manager has framed the window.
inline constexpr QSize kFrameAllowance(8, 30);

/// The window as it stands on the screen, with its frame even before it is framed.
[[nodiscard]] QRect ScreenRect(const QWidget& window);

/// The top-left corner of the first free place of that size; none when the desktop is full.
[[nodiscard]] std::optional<QPoint> FindFreePlace(QSize size, const QRect& desktop, const QRect& mainWindow,
                                                  const std::vector<QRect>& taken);

/// The place of a window moved inside the desktop, keeping its size: top and left are moved in
/// first, then bottom and right, so that a window larger than the desktop keeps its bottom-right
/// corner on it.
[[nodiscard]] QRect FitIntoDesktop(QRect rect, const QRect& desktop);

/// Whether the place covers one of the taken ones.
[[nodiscard]] bool CoversAny(const QRect& place, const std::vector<QRect>& taken);
