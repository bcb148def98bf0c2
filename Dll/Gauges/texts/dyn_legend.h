#pragma once
/// Dynamic legends: a Chartkit legend (kind 3, subtype 11) that keys another object live, one
/// entry per channel of a scrolling or XY graph, bar graph, dynamic text or meter, each a small
/// sample in that channel's present colour and style followed by its name. It follows the
/// linked object at every paint and has no data of its own.
///
/// Also the item layout of multi-item texts (TextItemCoords): the values of a dynamic text laid
/// side by side and the entries of a legend.

#include "core/dyn_object.h"

#include <string>
#include <vector>

namespace dk {

constexpr int kDynLegendSubtype = 11;
constexpr int kLegendTextRow = 42;

class DynLegend : public CkObject {
public:
    DynLegend() : CkObject(kCkKindLegend, kDynLegendSubtype) {}
    void Paint(CkGraph& graph, QPainter& painter) override;
    bool HostSaved() const override { return true; }

    /// The style values as given: frame colour (-1 none), frame width, text colour (-1 per
    /// entry), background (-1 none), layout (1 side by side, +2 names only).
    int styles[5] = {-1, 0, -1, -1, 0};
    int last = 0;  ///< nonzero: a frame is drawn even without a background
    int linked = 0;
    std::vector<std::string> texts;
    int h = 12;
    int textWidth = 0;
    int pitch = 0;
    [[nodiscard]] bool Horizontal() const { return (styles[4] & 1) != 0; }
    [[nodiscard]] bool TextOnly() const { return (styles[4] & 2) != 0; }
    [[nodiscard]] int FrameWidth() const { return styles[0] >= 0 ? std::max(1, styles[1]) : 0; }
    /// Text extent and item pitch from the font.
    void Measure();
};

/// Symbol code of entry i of a legend linked to an object: 3 line, 5 marker, 2, 6, 7 filled
/// sample, 1 colour only, 110 a meter's colour, 0 nothing.
int LegendSymbol(const CkObject* linked, int entry);

}  // namespace dk
