// Variable-time scrolling graphs: samples at their own time positions, jumps by whole jump
// distances, and their creators.

#include "scrolling/var_scroll.h"

#include "core/errors.h"
#include "core/primitives.h"

#include <cmath>

namespace dk {

// Keeps each sample's time in the ring as one extra column after the drawn channels, and moves the
// trace back when a new sample would pass the end of the time axis. Configure sizes the arrays
// from n and the bound set and empties the ring, so it has to run before the first Update and
// after a change of set. Update adds the set's time increment to the newest time, calls Jump if
// needed, then stores, converts and invalidates. Paint reads only device values, so a change of
// mapping must convert the drawn samples again.
void VarScroll::Configure(CkGraph& graph) {
    channels = dataSet != nullptr ? std::max(0, dataSet->channels - 1) : 0;
    samples.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(channels + 1), 0.0f);
    device.assign(static_cast<std::size_t>(n + 2) * static_cast<std::size_t>(std::max(1, channels)), kPenUp);
    timeDevice.assign(static_cast<std::size_t>(n), kPenUp);
    m = 1;
    drawn = 0;
    firstShown = 0;
    writeIndex = -1;
    previousIndex = -1;
    fillCount = 0;
    ringFull = 0;
    rect = graph.plot.adjusted(-2, -2, 3, 3);
}

// Orders the two ends, so an axis running from 10 down to 0 still gives low 0 and high 10, and
// callers can compare times directly.
void VarScroll::Bounds(double* low, double* high) const {
    const double a = direction == 1 ? x1 : y1;
    const double b = direction == 1 ? x2 : y2;
    *low = std::min(a, b);
    *high = std::max(a, b);
}

void VarScroll::Convert(const CkGraph& graph, int slot) {
    // Time goes on the axis the values do not use: direction 1 puts time on axis 0 and values on
    // axis 1, any other direction swaps them.
    timeDevice[static_cast<std::size_t>(slot)] =
        rtWorldToDevice(graph, *this, 1 - ValueDirection(), TimeOf(slot));
    for (int c = 0; c < channels; ++c) {
        device[static_cast<std::size_t>(slot) * static_cast<std::size_t>(channels) +
               static_cast<std::size_t>(c)] =
            rtWorldToDevice(graph, *this, ValueDirection(), ValueOf(slot, c));
    }
}

QPoint VarScroll::PointOf(int slot, int c) const {
    const int t = timeDevice[static_cast<std::size_t>(slot)];
    const int v = DeviceValue(slot, c);
    return direction == 1 ? QPoint(t, v) : QPoint(v, t);
}

// Works on the ring without the new sample, which Update stores afterwards at its own shifted
// time. writeIndex stays as it is, because the slot to write has already been chosen from it.
void VarScroll::Jump(CkGraph& graph, float shift, double low) {
    // The first sample that still lies on the axis after the shift becomes the first shown.
    int first = -1;
    for (int p = 0; p < drawn && first < 0; ++p) {
        if (TimeOf((firstShown + p) % n) - shift >= low) {
            first = p;
        }
    }
    if (first < 0) {
        drawn = 0;  // only the new sample stays
    } else {
        // A plain line starts exactly at the axis: the sample before is moved onto the start.
        if (lineMode == 0 && first > 0) {
            const int before = (firstShown + first - 1) % n;
            const int after = (firstShown + first) % n;
            const double tb = TimeOf(before) - shift, ta = TimeOf(after) - shift;
            const double offset = low - tb;
            if (offset > 0 && ta > tb) {
                for (int c = 0; c < channels; ++c) {
                    const float vb = ValueOf(before, c), va = ValueOf(after, c);
                    // Linear interpolation at the axis start: with low 0 and shift 5, samples at
                    // times 4 and 8 move to -1 and 3, so values 10 and 30 give 10 + 20 * 1 / 4 =
                    // 15.
                    samples[Index(before, c)] = static_cast<float>(vb + (va - vb) * offset / (ta - tb));
                }
                // The shift is added here because the loop below takes it off every kept sample,
                // this one included, which then lands on low.
                samples[Index(before, channels)] = static_cast<float>(low + shift);
                --first;
            }
        }
        firstShown = (firstShown + first) % n;
        drawn -= first;
    }
    // Runs after firstShown and drawn are trimmed, so only the samples that stay are shifted.
    // Stored times are therefore positions on the current axis, not time since the start.
    for (int p = 0; p < drawn; ++p) {
        samples[Index((firstShown + p) % n, channels)] -= shift;
    }
    jumped = 1;
    ringFull = 1;
    for (int p = 0; p < drawn; ++p) {
        Convert(graph, (firstShown + p) % n);
    }
    CkInvalidate(&graph, rect);
    rtShiftScrollTimeLabels(graph, shift);
}

void VarScroll::Update(CkGraph& graph) {
    if (dataSet == nullptr || n <= 0 || historyView != 0) {
        return;
    }
    double low = 0, high = 0;
    Bounds(&low, &high);
    const int previous = drawn > 0 ? writeIndex : -1;
    // The first sample sits at the low end whatever its increment says. Later ones add the
    // increment, the set's last channel, to the newest stored time, which must be read before Jump
    // shifts it.
    float t = previous < 0 ? static_cast<float>(low) : TimeOf(previous) + dataSet->last[channels];
    const int slot = (writeIndex + 1) % n;
    if (drawn >= n) {
        // A full ring drops its oldest sample.
        firstShown = (firstShown + 1) % n;
        // Makes room for the increment at the end of the method, so a full ring stays at n
        // samples. The slot freed here is the one about to be written.
        --drawn;
        CkInvalidate(&graph, rect);
    }
    bool jumpedNow = false;
    if (t > high && jump > 0) {
        // Takes the smallest number of whole jumps that brings t below high: with high 10 and jump
        // 4, t = 10.5 needs one and becomes 6.5, while t = 18.5 needs three and also becomes 6.5.
        const int k = static_cast<int>(std::trunc((t - high) / jump)) + 1;
        const float shift = static_cast<float>(k) * jump;
        t -= shift;
        Jump(graph, shift, low);
        jumpedNow = true;
    }
    // Worked out after the jump, which may have emptied the ring; -1 then means there is no sample
    // to join the new one to.
    previousIndex = drawn > 0 ? (firstShown + drawn - 1) % n : -1;
    writeIndex = slot;
    if (drawn == 0) {
        firstShown = slot;
    }
    for (int c = 0; c < channels; ++c) {
        samples[Index(slot, c)] = dataSet->last[c];
    }
    samples[Index(slot, channels)] = t;
    Convert(graph, slot);
    if (!jumpedNow) {
        QRect dirty;
        for (int c = 0; c < channels; ++c) {
            std::vector<QPoint> segment;
            if (previousIndex >= 0) {
                segment.push_back(PointOf(previousIndex, c));
            }
            segment.push_back(PointOf(slot, c));
            const TracePlot plot = PlotOf(graph, c);
            // A lone point of a line has no segment to show yet, whereas the other plot kinds
            // already mark a single sample.
            if (segment.size() == 2 || plot.kind != kPlotLine) {
                const QRect part = PlotExtent(segment, plot);
                dirty = dirty.isNull() ? part : (part.isNull() ? dirty : dirty.united(part));
            }
        }
        CkInvalidate(&graph, dirty);
    }
    ++drawn;
    fillCount = drawn % n;
}

void VarScroll::Paint(CkGraph& graph, QPainter& painter) {
    if (dataSet == nullptr || graph.noDraw != 0 || n <= 0) {
        return;
    }
    rect = graph.plot.adjusted(-2, -2, 3, 3);
    ClipToPlot(graph, painter);
    std::vector<QPoint> trace;
    for (int c = 0; c < channels; ++c) {
        trace.clear();
        for (int p = 0; p < drawn; ++p) {
            trace.push_back(PointOf((firstShown + p) % n, c));
        }
        PlotTrace(painter, trace, PlotOf(graph, c));
    }
}

void VarScroll::PlotChanged(CkGraph& graph) {
    rect = graph.plot.adjusted(-2, -2, 3, 3);
    AlarmLevels(graph);
    // Slots outside the drawn stretch need no conversion, because Update converts each one when it
    // fills it.
    for (int p = 0; p < drawn; ++p) {
        Convert(graph, (firstShown + p) % n);
    }
}

void VarScroll::Rescale(CkGraph& graph, const CkAxis& axis) {
    if (axis.horizontal != 0) {
        x1 = axis.minimum;
        x2 = axis.maximum;
    } else {
        y1 = axis.minimum;
        y2 = axis.maximum;
    }
    const double span = TimeSpan();
    if (span > 0) {
        // The ring length stays fixed, so the step follows the span. The kept share is limited
        // against that step before the jump is derived from it: a span of 100 with 0.25 kept jumps
        // by 75.
        step = static_cast<float>(span / (kVariableRing - 1));
        kept = KeptFraction(kept, step, span);
        jump = static_cast<float>((1.0 - kept) * span);
    }
    for (int p = 0; p < drawn; ++p) {
        Convert(graph, (firstShown + p) % n);
    }
    CkInvalidate(&graph, rect);
}

int VarScroll::Rebind(CkGraph& graph, DynDataSet* set) {
    if (dataSet == set) {
        return 0;
    }
    // The old set is released before the new one is bound. Configure then drops the samples, since
    // the new set may have another channel count and the arrays are laid out by it.
    Unbind(dataSet);
    Bind(set);
    dataSet = set;
    Configure(graph);
    CkInvalidate(&graph, rect);
    return 1;
}

}  // namespace dk

using namespace dk;

namespace {

constexpr int kRingGaps = kVariableRing - 1;

int CreateVariable(CkGraph* graph, int dataSet, int subtype, float kept, int direction, int lineMode,
                   const int* styles, const int* widths, const int* colours, const int* kinds,
                   const int* sizes, const int* parameters, const float* bars) {
    DynDataSet* set = ScrollGraphSet(dataSet, "WRSetVarScroll");
    if (set == nullptr) {
        return 0;
    }
    auto object = MakeObject<VarScroll>(graph, subtype);
    if (!object) {
        return 0;
    }
    // Ownership moves into the set-up call below, so this plain pointer is the only way back to
    // the object, and it is used only when an id comes back.
    VarScroll* raw = object.get();
    const double span = std::fabs(direction == 1 ? graph->x2 - graph->x1 : graph->y2 - graph->y1);
    const float step = static_cast<float>(span / kRingGaps);
    // The last channel is the time increment: the arrays hold one entry per channel drawn.
    const int n = set->channels - 1;
    const int id = SetUpAndAdopt(graph, std::move(object), set, step, kept, direction, lineMode, styles,
                                 widths, colours, "WRSetVarScroll", [&](ScrollGraph& s) {
                                     // These fields belong to the variable-time kinds and are set
                                     // through the hook that runs before the common set-up.
                                     // Without arrays from the caller, each channel becomes a line
                                     // with size 1 and parameter 1.
                                     s.blitMode = 1;
                                     for (int c = 0; c < n; ++c) {
                                         s.plotKinds[c] = kinds != nullptr ? kinds[c] : 0;
                                         s.plotSizes[c] = sizes != nullptr ? sizes[c] : 1;
                                         s.plotParameters[c] = parameters != nullptr ? parameters[c] : 1;
                                     }
                                     if (bars != nullptr) {
                                         s.barValue = bars[0];
                                         s.barBase = bars[1];
                                         s.barWidth = bars[2];
                                     }
                                 });
    if (id != 0) {
        // Has to follow the set-up, because the arrays are sized from the ring length n and the
        // bound set.
        raw->Configure(*graph);
    }
    return id;
}

}  // namespace

extern "C" DK_API int WRSetVarScroll(CkGraph* graph, int dataSet, float keptFraction, int direction,
                                     int lineMode, const int* styles, const int* widths, const int* colours) {
    return CreateVariable(graph, dataSet, kVariableTime, keptFraction, direction, lineMode, styles, widths,
                          colours, nullptr, nullptr, nullptr, nullptr);
}

extern "C" DK_API int WRSetVarScatterScroll(CkGraph* graph, int dataSet, float keptFraction, int direction,
                                            const int* kinds, const int* colours, const int* sizes,
                                            const int* widths, const int* parameters) {
    // The variable-time kind keeps its own subtype, so that rescaling, history and saving
    // treat its ring as one of variable time.
    return CreateVariable(graph, dataSet, kVarCombo, keptFraction, direction, 0, nullptr, widths, colours,
                          kinds, sizes, parameters, nullptr);
}

extern "C" DK_API int WRSetVarComboScroll(CkGraph* graph, int dataSet, float keptFraction, int direction,
                                          int ignored, const int* kinds, const int* colours, const int* sizes,
                                          const int* widths, const int* parameters, float barValue,
                                          float barBase, float barWidth) {
    (void)ignored;
    // The three bar measures travel in the order offset, base, width, which is how the set-up hook
    // reads them. The other two creators pass null and so leave the bar fields at 0.
    const float bars[3] = {barValue, barBase, barWidth};
    return CreateVariable(graph, dataSet, kVarCombo, keptFraction, direction, 0, nullptr, widths, colours,
                          kinds, sizes, parameters, bars);
}
