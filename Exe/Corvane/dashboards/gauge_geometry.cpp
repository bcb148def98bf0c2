// The sizing arithmetic of the gauge windows: a client area that keeps its aspect ratio while
// an edge or a corner is dragged, and the page centred in it.

#include "dashboards/gauge_window.h"

namespace {

/// x + 0.5 truncated toward zero, as the window sizes have always been rounded.
int Nearest(double x) {
    return static_cast<int>(x + 0.5);  // NOLINT(bugprone-incorrect-roundings): stored rectangles rely on it
}

}  // namespace

QRect KeepAspect(SizingEdge edge, QRect proposed, QSize frame, double aspect) {
    int left = proposed.left(), top = proposed.top();
    int right = left + proposed.width(), bottom = top + proposed.height();
    const int w = right - left, h = bottom - top;
    switch (edge) {
        case SizingEdge::Left:
        case SizingEdge::Right:
            bottom = top + frame.height() + Nearest((w - frame.width()) * aspect);
            break;
        case SizingEdge::Top:
        case SizingEdge::Bottom:
            right = left + frame.width() + Nearest((h - frame.height()) / aspect);
            break;
        case SizingEdge::TopLeft:
        case SizingEdge::TopRight:
        case SizingEdge::BottomLeft:
        case SizingEdge::BottomRight: {
            int cw = w - frame.width();
            int ch = Nearest(cw * aspect);
            if (ch > h - frame.height()) {
                ch = h - frame.height();
                cw = Nearest(ch / aspect);
            }
            if (edge == SizingEdge::TopRight || edge == SizingEdge::BottomRight) {
                right = left + frame.width() + cw;
                bottom = top + frame.height() + ch;
            } else {
                left = right - frame.width() - cw;
                top = bottom - frame.height() - ch;
            }
            break;
        }
    }
    return {QPoint(left, top), QSize(right - left, bottom - top)};
}

QRect CentredPage(QSize client, double aspect) {
    int width = client.width();
    int height = Nearest(client.width() * aspect);
    if (client.height() < height) {
        width = Nearest(client.height() / aspect);
        height = client.height();
    }
    return {QPoint((client.width() - width) / 2, (client.height() - height) / 2), QSize(width, height)};
}
