// The sample ring of a scrolling graph: loading from history, laying out again, carrying the
// samples over to a new length, rescaling after an axis change and rebinding.

#include "core/errors.h"
#include "scrolling/scroll_graph.h"

#include <algorithm>
#include <cmath>

namespace dk {

// Fills the ring from history with the samples from to to, counted back from the newest, and
// returns how many were loaded, or 0 if the window cannot be served. Only samples and fillCount
// change, so the caller has to run Layout before the result can be drawn.
int ScrollGraph::rtLoadHistWindow(int from, int to) {
    const DynDataSet* set = dataSet;
    if (set == nullptr || !set->HasHistory() || IsLogic() || from < 0 || to < from) {
        return 0;
    }
    const int stored = static_cast<int>(set->Stored());
    if (from >= stored) {
        return 0;
    }
    const int last = std::min(to, stored - 1);
    // Limited to n because the caller must have made samples at least that long.
    const int count = std::min(last - from + 1, n);
    for (int k = 0; k < count; ++k) {
        // Turns the order round so that the oldest sample lands in slot 0. With from = 20 and
        // count = 3, slots 0, 1 and 2 take the samples 22, 21 and 20 back.
        const std::uint32_t back = static_cast<std::uint32_t>(from + count - 1 - k);
        const std::size_t base = static_cast<std::size_t>(k) * static_cast<std::size_t>(channels);
        for (int c = 0; c < channels; ++c) {
            const int source = ChannelOf(c);
            // A set with fewer channels than the graph, possible after Rebind, fills the surplus
            // with 0.
            samples[base + static_cast<std::size_t>(c)] =
                source < set->channels ? set->Back(back, source) : 0.0f;
        }
    }
    // May equal n here; Layout turns that into 0, the form Update expects.
    fillCount = count;
    return count;
}

// Derives the drawing state from the way the ring was filled, resizes the position and device
// buffers if the length changed, and converts the samples. The sample buffer must already hold
// newN slots, because ConvertAll reads that many.
void ScrollGraph::Layout(CkGraph& graph, int newN, CopyMode mode) {
    const double span = TimeSpan();
    const int oldN = n;
    const int oldDrawn = drawn;
    m = static_cast<int>(std::lround((newN - 1) * kept));
    jump = static_cast<float>((1.0 - kept) * span);
    // At least one position must be free after a jump. With newN = 101 and kept = 1, m would be
    // 100 and is cut to 99, so Jump leaves 100 drawn.
    if (m >= newN - 1) {
        m = std::max(newN - 2, 0);
    }
    if (mode != CopyMode::None) {
        firstShown = 0;
    }
    switch (mode) {
        // Growing a full ring keeps every old sample, with the newest in slot oldN - 1.
        case CopyMode::Unroll:
            drawn = fillCount = oldN;
            writeIndex = oldN - 1;
            break;
        case CopyMode::Reload:
        case CopyMode::ReloadFull:
            drawn = fillCount;
            writeIndex = fillCount - 1;
            break;
        // The shorter ring is full: the newest sample sits in the last slot and the next one
        // overwrites slot 0.
        case CopyMode::Newest:
        case CopyMode::Wrap:
            drawn = newN;
            fillCount = 0;
            writeIndex = newN - 1;
            break;
        case CopyMode::View:
            // Only the samples loaded are shown: a short history leaves the rest of the screen empty.
            drawn = std::min(fillCount > 0 ? fillCount : newN, newN);
            writeIndex = drawn - 1;
            // A full screen is stored as 0. For newN = 101, loading 101 samples gives drawn 101
            // and fillCount 0, while loading 40 gives 40 for both and writeIndex 39.
            fillCount = drawn >= newN ? 0 : drawn;
            break;
        default:
            break;
    }
    // The newest sample changes its screen position when drawn does, and the labels follow by the
    // same number of steps.
    if (mode != CopyMode::None && mode != CopyMode::Same && newN != oldN) {
        rtShiftScrollTimeLabels(graph, static_cast<float>(oldDrawn - drawn) * step);
    }
    previousIndex = writeIndex - 1;
    // fillCount is also the next slot to write, so it has to stay below the length.
    if (fillCount >= newN) {
        fillCount = 0;
    }
    if (newN != oldN) {
        // n must change before the buffers and slot positions, which are sized from it.
        n = newN;
        points.assign(static_cast<std::size_t>(n), 0);
        device.assign(static_cast<std::size_t>(n + 2) * static_cast<std::size_t>(channels), 0);
        rtSetScrollSlotPositions(graph);
    }
    ConvertAll(graph);
    CkInvalidate(&graph, rect);
}

// Moves the samples to a ring of another length. It picks a CopyMode from the old state, builds
// the new buffer, then lets Layout set the drawing state to match. An unchanged length or one
// below 1 leaves the graph alone.
bool ScrollGraph::rtScrollRescaleRing(CkGraph& graph, int newN) {
    if (newN == n || newN < 1) {
        return true;
    }
    const int oldN = n;
    const int f = fillCount;
    const int w = channels;
    const std::uint32_t history =
        dataSet != nullptr && dataSet->HasHistory() && !IsLogic() ? dataSet->length : 0;
    CopyMode mode = CopyMode::Same;
    if (oldN >= newN) {
        mode = ringFull != 0 ? CopyMode::Wrap : (drawn >= newN ? CopyMode::Newest : CopyMode::Same);
    } else {
        // When a full ring grows, history can supply older samples than the ring held. Without
        // history the old samples are put in time order and the rest stays empty.
        mode = ringFull == 0
                   ? CopyMode::Same
                   : (history == 0 ? CopyMode::Unroll
                                   : (history >= static_cast<std::uint32_t>(newN) ? CopyMode::ReloadFull
                                                                                  : CopyMode::Reload));
    }
    // Done after the mode is chosen, since that choice needs the old value.
    if (newN > oldN) {
        ringFull = 0;
    }
    std::vector<float> fresh(IsLogic() ? 0 : static_cast<std::size_t>(newN) * static_cast<std::size_t>(w),
                             0.0f);
    std::vector<std::uint32_t> freshWords(IsLogic() ? static_cast<std::size_t>(newN) : 0, 0);
    auto copySample = [&](int from, int to) {
        if (IsLogic()) {
            freshWords[static_cast<std::size_t>(to)] = words[static_cast<std::size_t>(from)];
        } else {
            std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(from) * w, w,
                        fresh.begin() + static_cast<std::ptrdiff_t>(to) * w);
        }
    };
    switch (mode) {
        case CopyMode::Same:
            for (int s = 0; s < std::min(f, newN); ++s) {
                copySample(s, s);
            }
            ringFull = 0;
            break;
        case CopyMode::Unroll: {
            int to = 0;
            // In a full ring slot f holds the oldest sample. With oldN = 5 and f = 2 the slots are
            // taken in the order 2, 3, 4, 0, 1.
            for (int s = f; s < oldN; ++s) {
                copySample(s, to++);
            }
            for (int s = 0; s < f; ++s) {
                copySample(s, to++);
            }
            ringFull = 0;
            break;
        }
        case CopyMode::Newest:
            // Only the last newN samples fit. With f = 8 and newN = 5, slots 3 to 7 move to 0 to
            // 4.
            if (newN < f) {
                for (int k = 0; k < newN; ++k) {
                    copySample(f - newN + k, k);
                }
                ringFull = 1;
            } else {
                for (int s = 0; s < f; ++s) {
                    copySample(s, s);
                }
                ringFull = 0;
            }
            break;
        case CopyMode::Wrap: {
            // Steps back newN samples from the write position, wrapping round. With oldN = 10, f =
            // 3 and newN = 4 the start is slot 9, followed by 0, 1 and 2.
            const int start = historyView != 0 ? f : (f - newN + oldN) % oldN;
            int to = 0;
            for (int s = start; s < oldN && to < newN; ++s) {
                copySample(s, to++);
            }
            for (int s = 0; to < newN; ++s) {
                copySample(s, to++);
            }
            ringFull = 1;
            break;
        }
        default:
            break;
    }
    if (IsLogic()) {
        words = std::move(freshWords);
    } else {
        samples = std::move(fresh);
    }
    if (mode == CopyMode::Reload || mode == CopyMode::ReloadFull) {
        const int savedN = n;
        // rtLoadHistWindow loads no more than n samples, so n is raised for the call. It is put
        // back because Layout compares it with newN to decide whether to resize.
        n = newN;
        rtLoadHistWindow(0, newN - 1);
        n = savedN;
        ringFull = mode == CopyMode::ReloadFull ? 1 : 0;
    }
    if (historyView != 0) {
        historyPosition += newN - oldN;
    }
    Layout(graph, newN, mode);
    return true;
}

void ScrollGraph::Rescale(CkGraph& graph, const CkAxis& axis) {
    const bool horizontal = axis.horizontal != 0;
    const bool timeAxis = (direction == 1) == horizontal;
    const double oldLo = horizontal ? x1 : y1;
    const double oldHi = horizontal ? x2 : y2;
    // Refused before the graph's own range changes, so the axis can be put back to that old range.
    if (timeAxis && std::fabs(axis.maximum - axis.minimum) / step >= kMaxRingLength) {
        CkSetAxisRange(&graph, axis.id, oldLo, oldHi, 0);
        rtReportError(kErrRangeTooLarge, kPlain, nullptr);
        return;
    }
    if (horizontal) {
        x1 = axis.minimum;
        x2 = axis.maximum;
    } else {
        y1 = axis.minimum;
        y2 = axis.maximum;
    }
    if (timeAxis) {
        // A span holds one sample more than it has steps, and the extra half rounds: 50 / 0.5 +
        // 1.5 = 101.5 gives 101. The new range must be stored first, since TimeSpan reads it.
        rtScrollRescaleRing(graph, static_cast<int>(TimeSpan() / step + 1.5));
        // The call above returns at once for an unchanged length, but the positions also depend on
        // the direction of the range.
        rtSetScrollSlotPositions(graph);
    }
    ConvertAll(graph);
    CkInvalidate(&graph, rect);
}

// Returns 0 if the set is already bound and 1 after a change. An open history view must be closed
// beforehand, because dataSet would then be the copy.
int ScrollGraph::Rebind(CkGraph& graph, DynDataSet* set) {
    if (dataSet == set) {
        return 0;
    }
    Unbind(dataSet);
    Bind(set);
    dataSet = set;
    // The selected channel may not exist in the new set, so it falls back to the last one.
    if (subtype == kScrollBars && selectedChannel >= set->channels) {
        selectedChannel = set->channels - 1;
    }
    if (!IsLogic() && set->HasHistory() && (set->wrapped != 0 || set->write >= 2)) {
        rtLoadHistWindow(0, n - 1);
        Layout(graph, n, CopyMode::View);
        // WRShowHist refuses a ring that is not full, so this lets a long enough history be
        // browsed straight after rebinding.
        ringFull = set->wrapped != 0 || set->Stored() >= static_cast<std::uint32_t>(n) ? 1 : 0;
    } else {
        ringFull = 0;
    }
    return 1;
}

}  // namespace dk

using namespace dk;

// Changes step, kept fraction and line mode of a living graph. All checks come before the first
// assignment, so a refused call leaves the graph as it was.
extern "C" DK_API int WRChangeScrollGraph(CkGraph* graph, int id, float newStep, float fraction, int mode) {
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr) {
        Report(kErrNoObject, kTextAfter, " - WRChangeScrollGraph");
        return 0;
    }
    ScrollGraph* scroll = FindScroll(graph, id);
    if (scroll == nullptr) {
        CkWrongType(object);
        return 0;
    }
    const double span = scroll->TimeSpan();
    // Written as a negation so that a step that is not a number is refused too.
    if (!(newStep > 0.0f)) {
        Report(kErrRange, kTextAfter, " - WRChangeScrollGraph");
        return 0;
    }
    if (span / newStep + 1.5 > kMaxRingLength) {
        rtReportError(kErrRangeTooLarge, kTextAfter, " - WRChangeScrollGraph");
        return 0;
    }
    scroll->kept = KeptFraction(fraction, newStep, span);
    scroll->jump = static_cast<float>((1.0 - scroll->kept) * span);
    // Needed here as well as in Layout, because with an unchanged step the ring is not laid out
    // again and the next Jump uses m.
    scroll->m = static_cast<int>(std::lround(scroll->kept * (scroll->n - 1)));
    if (scroll->m >= scroll->n - 1) {
        scroll->m = std::max(scroll->n - 2, 0);
    }
    scroll->lineMode = mode;
    if (newStep != scroll->step) {
        // Set before the ring is rebuilt, since label shifts and slot positions are computed from
        // step.
        scroll->step = newStep;
        scroll->rtScrollRescaleRing(*graph, static_cast<int>(span / newStep + 1.5));
        scroll->rtSetScrollSlotPositions(*graph);
    }
    CkInvalidate(graph, scroll->rect);
    return 1;
}

extern "C" DK_API int WRGetScrollGraphParams(CkGraph* graph, int id, float* step, float* fraction,
                                             int* mode) {
    CkObject* object = CkObjectById(graph, id);
    ScrollGraph* scroll = FindScroll(graph, id);
    if (scroll == nullptr) {
        // An object of another type and a missing object lead to different errors.
        if (object != nullptr) {
            CkWrongType(object);
        } else {
            Report(kErrNoObject, kTextAfter, " - WRGetScrollGraph");
        }
        return 0;
    }
    // Each output pointer may be null if that value is not wanted.
    if (step != nullptr) {
        *step = scroll->step;
    }
    if (fraction != nullptr) {
        *fraction = scroll->kept;
    }
    if (mode != nullptr) {
        *mode = scroll->lineMode;
    }
    return 1;
}
