#pragma once
// What a scroll bar's actions ask of a scrolled window: one step or one page back or on, or the
// thumb's position. Each window names its own requests (up and down, or left and right).

#include <QAbstractSlider>
#include <optional>

/// A window's requests for the scroll bar's actions.
template <typename Request>
struct ScrollRequests {
    Request stepBack;
    Request stepOn;
    Request pageBack;
    Request pageOn;
    Request thumbTrack;
};

/// The request of a QAbstractSlider::SliderAction; none for the actions that move nothing.
template <typename Request>
std::optional<Request> RequestOfScrollAction(int action, const ScrollRequests<Request>& requests) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            return requests.stepBack;
        case QAbstractSlider::SliderSingleStepAdd:
            return requests.stepOn;
        case QAbstractSlider::SliderPageStepSub:
            return requests.pageBack;
        case QAbstractSlider::SliderPageStepAdd:
            return requests.pageOn;
        case QAbstractSlider::SliderMove:
            return requests.thumbTrack;
        default:
            return std::nullopt;
    }
}
