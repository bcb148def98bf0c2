// Stacked graphs (one lane per channel) and logic graphs (one lane per bit), and their labels.

#include "core/errors.h"
#include "scrolling/scroll_graph.h"

#include <QFontMetrics>
#include <cstring>

namespace dk {
namespace {

constexpr int kTagRow = 42;
constexpr int kMaxBits = 16;

// A fraction outside 0 to 1 becomes the full height instead of the nearer end, so -0.2 gives 1.
float LaneFraction(float fraction) {
    return fraction < 0.0f || fraction > 1.0f ? 1.0f : fraction;
}

}  // namespace
}  // namespace dk

using namespace dk;

extern "C" DK_API int WRSetStackedGraph(CkGraph* graph, int dataSet, float step, float keptFraction,
                                        int orientation, int lineMode, float laneFraction, const int* styles,
                                        const int* widths, const int* colours) {
    // CreateScrollGraph would report a missing set; leaving here returns 0 without that report.
    if (FindDataSet(dataSet) == nullptr) {
        return 0;
    }
    return CreateScrollGraph(graph, dataSet, kStacked, step, keptFraction, orientation, lineMode, styles,
                             widths, colours, "WRSetStackedGraph", [&](ScrollGraph& s) {
                                 // This callback runs before the graph is set up, so the first
                                 // conversion of samples already uses the right lane height.
                                 s.laneFraction = LaneFraction(laneFraction);
                                 s.blitMode = 1;
                             });
}

extern "C" DK_API int WRSetLogicGraph(CkGraph* graph, int dataSet, float step, float keptFraction,
                                      int orientation, int bits, float laneFraction, const int* styles,
                                      const int* widths, const int* colours) {
    if (FindDataSet(dataSet) == nullptr) {
        return 0;
    }
    // The line mode is fixed at 2 here, but PlotOf draws logic traces in mode 1 whatever is
    // stored.
    return CreateScrollGraph(graph, dataSet, kLogic, step, keptFraction, orientation, 2, styles, widths,
                             colours, "WRSetLogicGraph", [&](ScrollGraph& s) {
                                 // Has to be in place before set-up, which takes the number of
                                 // channels from it. A request for 20 bits gives 16, and 0 gives
                                 // 1.
                                 s.bitCount = std::clamp(bits, 1, kMaxBits);
                                 s.laneFraction = LaneFraction(laneFraction);
                                 s.blitMode = 1;
                             });
}

// Creates one text object per lane and returns the id of the first, or 0 when the graph does not
// qualify or has no data set.
extern "C" DK_API int WRLogicTagsPtr(CkGraph* graph, int textColour, int background, int frameColour,
                                     int alignment, const char* tags, int id) {
    ScrollGraph* scroll = FindScroll(graph, id);
    if (scroll == nullptr || (scroll->subtype != kStacked && scroll->subtype != kLogic)) {
        Report(kErrNoObject, kTextAfter, " - WRLogicTags");
        return 0;
    }
    const DynDataSet* set = scroll->dataSet;
    if (set == nullptr) {
        return 0;
    }
    const int lanes = scroll->LaneCount();
    std::vector<QString> texts;
    // Without tags the lanes take the channel names, then numbered bits. Three lanes over a
    // one-channel set read as that channel's name, Bit 1 and Bit 2.
    if (tags == nullptr || tags[0] == '\0') {
        for (int i = 0; i < lanes; ++i) {
            texts.push_back(i < set->channels ? QString::fromLatin1(set->names[i])
                                              : QStringLiteral("Bit %1").arg(i));
        }
    } else {
        // The loop below indexes texts by lane without a check, so there must be one row for each
        // lane.
        texts = CkTextRows(tags, lanes, kTagRow);
    }
    RTContext* context = CkCurrent();
    // The loop writes the text colour into the context's font, so the font is saved here and put
    // back afterwards; otherwise later texts would inherit the colour.
    const CkFont font = context != nullptr ? context->font : CkFont{};
    const QFontMetrics metrics(CkQFont(font));
    const QSize size = CkGraphSize(graph);
    const int h = scroll->laneHeight;
    int first = 0;
    // One text per lane, beside the lane's low level (stacked lanes) or under it (side by side).
    for (int i = 0; i < lanes; ++i) {
        double fx = 0, fy = 0;
        int align = alignment;
        if (scroll->direction == 1) {
            // Lane 0 is at the top and the last lane at the bottom, as in LaneValue. With bottom
            // 300, four lanes and h = 50, lane 0 is centred at 125 and lane 3 at 275.
            const int mid = graph->plot.bottom() - h * (lanes - 1 - i) - h / 2;
            const int x = graph->plot.left() - metrics.height() / 2;
            // The text is aligned by its baseline, so dropping it half the ascent below the lane's
            // middle centres it by eye.
            const int y = mid + metrics.ascent() / 2;
            // Positions are passed on as fractions of the whole graph, not of the plot.
            fx = double(x) / size.width();
            fy = double(y) / size.height();
            align = kCkAlignRight | kCkAlignBaseline;
        } else {
            const int mid = graph->plot.left() + h * i + h / 2;
            fx = double(mid) / size.width();
            const int y = graph->plot.bottom() + metrics.height() / 2;
            fy = double(y) / size.height();
            align = kCkAlignCentre;
        }
        // CkCreateText gets no colour argument, so the colour travels through the current context.
        if (context != nullptr) {
            context->font.colourIndex = textColour;
        }
        const int text = CkCreateText(graph, fx, fy, texts[static_cast<std::size_t>(i)], align);
        // Zero stands for no text yet, so the first id that is not 0 is kept.
        first = first == 0 ? text : first;
    }
    if (context != nullptr) {
        context->font = font;
    }
    (void)background;
    (void)frameColour;
    return first;
}

extern "C" DK_API int WRLogicTags(CkGraph* graph, int textColour, int background, int frameColour,
                                  int alignment, const char* const* tagHandle, int id) {
    // Takes the tags through a pointer to the pointer. A null handle counts as no tags and leads
    // to the default names.
    return WRLogicTagsPtr(graph, textColour, background, frameColour, alignment,
                          tagHandle != nullptr ? *tagHandle : nullptr, id);
}
