// The scatter, combination and multi-bar scrolling graphs and the sweep graphs: the common
// creation with the fields each variant sets.

#include "core/errors.h"
#include "scrolling/scroll_graph.h"
#include "scrolling/sweep_graph.h"

namespace dk {
namespace {

// Builds the scrolling and sweep graphs behind the flat exported calls. Each exported function
// packs its optional arrays into a Plots value and passes it to Scrolling or Sweep, which look up
// the data set, make the graph object and give both to SetUpAndAdopt with a callback from Tune.
// That callback writes the per-channel plot fields and, when given, the bar fields into the new
// graph. Scrolling and Sweep return 0 when the data set or the object cannot be had. Plots only
// borrows its pointers, so the arrays must outlive the callback.
struct Plots {
    const int* kinds = nullptr;
    const int* sizes = nullptr;
    const int* parameters = nullptr;
    int allKinds = -1;            ///< one kind for every channel, or -1
    const float* bars = nullptr;  ///< bar value 1, bar base, bar width
};

// Per-channel plot kinds, sizes and parameters, and the bar fields, before the set-up.
std::function<void(ScrollGraph&)> Tune(const DynDataSet& set, const Plots& plots, int blitMode) {
    const int n = set.channels;
    // The channel count is copied, so the callback needs no reference to the set. Plots is copied
    // too, but its pointers still lead to the caller's arrays and to a local bar array, so the
    // callback must run before the exported function returns.
    return [n, plots, blitMode](ScrollGraph& s) {
        s.blitMode = blitMode;
        for (int c = 0; c < n; ++c) {
            // A common kind of 0 or more wins over the array. With -1 the channel's own entry
            // counts, and without an array the kind is 0.
            s.plotKinds[c] =
                plots.allKinds >= 0 ? plots.allKinds : (plots.kinds != nullptr ? plots.kinds[c] : 0);
            // The loop length comes from the data set, so a non-null array needs an entry for each
            // of its channels; a null one gives 1 throughout.
            s.plotSizes[c] = plots.sizes != nullptr ? plots.sizes[c] : 1;
            s.plotParameters[c] = plots.parameters != nullptr ? plots.parameters[c] : 1;
        }
        // Without bar values the object keeps its own bar fields. The order value, base, width
        // must match the arrays built in the exported functions.
        if (plots.bars != nullptr) {
            s.barValue = plots.bars[0];
            s.barBase = plots.bars[1];
            s.barWidth = plots.bars[2];
        }
    };
}

int Scrolling(CkGraph* graph, int dataSet, float step, float kept, int direction, const int* colours,
              const int* widths, const Plots& plots) {
    DynDataSet* set = ScrollGraphSet(dataSet, "WRSetScrollGraph");
    if (set == nullptr) {
        return 0;
    }
    auto object = MakeObject<ScrollGraph>(graph, kScatter);
    if (!object) {
        return 0;
    }
    // Tune dereferences the set, so the null check must come first. Widths go before colours here,
    // the reverse of this function's own parameters.
    return SetUpAndAdopt(graph, std::move(object), set, step, kept, direction, 0, nullptr, widths, colours,
                         "WRSetScrollGraph", Tune(*set, plots, 1));
}

int Sweep(CkGraph* graph, int dataSet, int subtype, float step, int direction, int lineMode, int cursorColour,
          const int* styles, const int* widths, const int* colours, const Plots& plots, int blitMode) {
    DynDataSet* set = ScrollGraphSet(dataSet, "WRSetSweepGraph");
    if (set == nullptr) {
        return 0;
    }
    auto object = MakeObject<SweepGraph>(graph, subtype);
    if (!object) {
        return 0;
    }
    // Set before the hand-over, because the local pointer gives up the object in the move below.
    object->cursorColour = cursorColour;
    return SetUpAndAdopt(graph, std::move(object), set, step, 0.0f, direction, lineMode, styles, widths,
                         colours, "WRSetSweepGraph", Tune(*set, plots, blitMode));
}

}  // namespace
}  // namespace dk

using namespace dk;

extern "C" DK_API int WRSetScrollScatterGraph(CkGraph* graph, int dataSet, float step, float keptFraction,
                                              int direction, const int* kinds, const int* colours,
                                              const int* sizes, const int* widths, const int* parameters) {
    // The braces follow the field order of Plots, not the parameter order; the fields left out
    // keep -1 and null.
    return Scrolling(graph, dataSet, step, keptFraction, direction, colours, widths,
                     {kinds, sizes, parameters});
}

extern "C" DK_API int WRSetScrollComboGraph(CkGraph* graph, int dataSet, float step, float keptFraction,
                                            int direction, const int* kinds, const int* colours,
                                            const int* sizes, const int* widths, const int* parameters,
                                            float barValue, float barBase, float barWidth) {
    // This local array lives until the return, which is long enough only for a callback run during
    // the call.
    const float bars[3] = {barValue, barBase, barWidth};
    return Scrolling(graph, dataSet, step, keptFraction, direction, colours, widths,
                     {kinds, sizes, parameters, -1, bars});
}

extern "C" DK_API int WRSetScrollMultiBarGraph(CkGraph* graph, int dataSet, float step, float keptFraction,
                                               int direction, const int* colours, float barValue,
                                               float barBase, float barWidth) {
    const float bars[3] = {barValue, barBase, barWidth};
    // With all three arrays null, each channel becomes a bar plot of size 1 and parameter 1.
    return Scrolling(graph, dataSet, step, keptFraction, direction, colours, nullptr,
                     {nullptr, nullptr, nullptr, kPlotBars, bars});
}

extern "C" DK_API int WRSetSweepGraph(CkGraph* graph, int dataSet, float step, int direction, int lineMode,
                                      int cursorColour, const int* styles, const int* widths,
                                      const int* colours) {
    // Empty Plots give each channel kind 0, size 1 and parameter 1; this is the only variant here
    // with blit mode 0.
    return Sweep(graph, dataSet, kSweep, step, direction, lineMode, cursorColour, styles, widths, colours, {},
                 0);
}

extern "C" DK_API int WRSetSweepScatterGraph(CkGraph* graph, int dataSet, float step, int direction,
                                             int cursorColour, const int* kinds, const int* colours,
                                             const int* sizes, const int* widths, const int* parameters) {
    return Sweep(graph, dataSet, kSweepScatter, step, direction, 0, cursorColour, nullptr, widths, colours,
                 {kinds, sizes, parameters}, 1);
}

extern "C" DK_API int WRSetSweepComboGraph(CkGraph* graph, int dataSet, float step, int direction,
                                           int cursorColour, const int* kinds, const int* colours,
                                           const int* sizes, const int* widths, const int* parameters,
                                           float barValue, float barBase, float barWidth) {
    const float bars[3] = {barValue, barBase, barWidth};
    // The combination shares the scatter subtype and differs from it only in passing bar values.
    return Sweep(graph, dataSet, kSweepScatter, step, direction, 0, cursorColour, nullptr, widths, colours,
                 {kinds, sizes, parameters, -1, bars}, 1);
}
