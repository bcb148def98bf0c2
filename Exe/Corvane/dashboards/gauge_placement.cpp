// The free places of the desktop, found among the corners that the windows already there leave.
#include "dashboards/gauge_placement.h"

#include <QWidget>
#include <algorithm>

namespace {

void SortUnique(std::vector<int>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

QRect ScreenRect(const QWidget& window) {
    const QRect frame = window.frameGeometry(), client = window.geometry();
    return client.top() == frame.top() ? QRect(frame.topLeft(), client.size() + kFrameAllowance) : frame;
}

QRect FitIntoDesktop(QRect rect, const QRect& desktop) {
    if (desktop.isEmpty()) return rect;
    if (rect.top() < desktop.top()) rect.moveTop(desktop.top());
    if (rect.left() < desktop.left()) rect.moveLeft(desktop.left());
    if (rect.top() + rect.height() > desktop.top() + desktop.height())
        rect.moveTop(desktop.top() + desktop.height() - rect.height());
    if (rect.left() + rect.width() > desktop.left() + desktop.width())
        rect.moveLeft(desktop.left() + desktop.width() - rect.width());
    return rect;
}

bool CoversAny(const QRect& place, const std::vector<QRect>& taken) {
    return std::any_of(taken.begin(), taken.end(), [&place](const QRect& r) { return r.intersects(place); });
}

std::optional<QPoint> FindFreePlace(QSize size, const QRect& desktop, const QRect& mainWindow,
                                    const std::vector<QRect>& taken) {
    if (desktop.isEmpty() || size.isEmpty()) return std::nullopt;
    // Each window keeps the gap around it.
    std::vector<QRect> blocked;
    blocked.reserve(taken.size() + 1);
    for (const QRect& r : taken) blocked.push_back(r.adjusted(-kGaugeGap, -kGaugeGap, kGaugeGap, kGaugeGap));
    if (!mainWindow.isEmpty())
        blocked.push_back(mainWindow.adjusted(-kGaugeGap, -kGaugeGap, kGaugeGap, kGaugeGap));
    // A free place that is first in row order touches the desktop's or a window's edge on its
    // left and on its top, so only those lines need to be tried.
    std::vector<int> xs{desktop.left()}, ys{desktop.top()};
    xs.reserve(blocked.size() + 1);
    ys.reserve(blocked.size() + 1);
    for (const QRect& r : blocked) {
        xs.push_back(r.right() + 1);
        ys.push_back(r.bottom() + 1);
    }
    SortUnique(xs);
    SortUnique(ys);
    for (const int y : ys) {
        for (const int x : xs) {
            const QRect place(QPoint(x, y), size);
            if (desktop.contains(place) && !CoversAny(place, blocked)) return place.topLeft();
        }
    }
    return std::nullopt;
}
