#pragma once
/// Dynamic texts (type 107 subtype 1): the values of one channel or of all channels of a data
/// set in a column or side by side; alarm texts (type 107 subtype 6): the text of each channel's
/// highest active alarm in that alarm's colour; messages (type 108): one of up to eight texts
/// chosen by the data set's status bits. All paint from state: an update invalidates only the
/// items whose value or choice changed.

#include "core/dyn_object.h"

#include <optional>

namespace dk {

constexpr int kMessageEntries = 8;
constexpr int kMessageText = 42;
constexpr int kAlarmColours = 8;

/// What the texts share: frame, font, background, box and margins.
class TextObject : public DynObject {
public:
    TextObject(int type_, int subtype_) : DynObject(type_, subtype_) {}
    void Forget(int id) override {
        if (link == id) {
            link = 0;
        }
    }
    /// Frame and background by style. A paint clipped to the box's plain interior fills only that.
    void PaintBox(CkGraph& graph, QPainter& painter) const;
    /// The part of the box that its frame leaves one plain fill; none where the fill is a gradient.
    [[nodiscard]] std::optional<QRect> PlainInterior() const;
    /// Binds the text to another data set, keeping its channel among the set's: 1 rebound,
    /// 0 when it was bound to that set already.
    int RebindKeepingChannel(CkGraph& graph, DynDataSet* set, int& channel, int& channels);
    [[nodiscard]] QFont Font() const { return CkQFont(font); }

    CkLine framePen{0, 1, -1};
    int frameWidth = 1;
    int frameFlag = 0;
    int background = -1;  ///< colour service; -1 transparent
    int textWidth = 0;
    int h = 12;  ///< character height in device units
    int pitch = 0;
    int style = 0;
    int mh = 0, mv = 0;
    int link = 0;
    int autoWidth = 0, autoHeight = 0;  ///< the box's far edges were left to the layout
    /// Where the box was given, fractions of the graph (a far edge 0 is left to the layout):
    /// a resized graph lays the box out anew from them.
    float fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0;
    /// Id of an object under the box (a unit) that it keeps clear of, 0 none.
    int above = 0;
    /// The box's corner and margins for the graph's present size, before the kind lays it out.
    void PlaceCorner(const CkGraph& graph);
    /// The box of the layout ends where it would reach into the object it keeps above.
    void KeepAbove(const CkGraph& graph);
};

class DynText : public TextObject {
public:
    DynText() : TextObject(DK_DYN_TEXT, 1) {}
    void Paint(CkGraph& graph, QPainter& painter) override;
    void Update(CkGraph& graph) override;
    int Rebind(CkGraph& graph, DynDataSet* set) override;
    bool HitSecondPass(CkGraph& graph, QPoint point, QRect* flash) override;

    /// Baseline position of item i and its alignment.
    void ItemPosition(const CkGraph& graph, int item, QPoint* at, int* align) const;
    [[nodiscard]] QRect ItemClip(const CkGraph& graph, int item) const;
    [[nodiscard]] QColor ItemColour(const CkGraph& graph, int item) const;
    [[nodiscard]] QString ItemText(int item) const;
    void Layout(const CkGraph& graph, float fx2, float fy2);
    void PlotChanged(CkGraph& graph) override;
    [[nodiscard]] int Items() const { return channel >= 0 ? 1 : channels; }
    [[nodiscard]] int ChannelOfItem(int item) const { return channel >= 0 ? channel : item; }

    int channels = 1;
    int valueChars = 6;
    int decimals = 1;
    int horizontal = 0;
    int alignCode = 26;
    signed char colours[32] = {};
    int channel = 0;
    std::uint32_t backgroundColour = 0;  ///< set by an annunciator: its box colour (RGB)
    int ownBackgroundColour = 0;
    float shown[32] = {};  ///< the values last invalidated
    /// The texts of the items as last drawn or invalidated: a new value whose text is the same
    /// repaints nothing.
    QString shownTexts[32];
};

class AlarmText : public TextObject {
public:
    AlarmText() : TextObject(DK_DYN_TEXT, 6) {}
    void Paint(CkGraph& graph, QPainter& painter) override;
    void Update(CkGraph& graph) override;
    void AlarmsChanged(CkGraph& graph) override;
    int Rebind(CkGraph& graph, DynDataSet* set) override;
    /// The texts shown, one line per channel.
    [[nodiscard]] QString Text() const override;

    [[nodiscard]] QString TextOf(int channel_) const;
    [[nodiscard]] int ColourOf(int channel_) const;
    void Layout(const CkGraph& graph, float fx2, float fy2);
    void PlotChanged(CkGraph& graph) override;

    int channel = -1;
    int channels = 1;
    int alignment = 6;
    int layout = 0;
    int colours[kAlarmColours] = {};
    char normalText[16] = {};
    std::uint32_t backgroundColour = 0;
    int ownBackgroundColour = 0;
    std::uint8_t drawnState[32] = {};
};

struct MessageEntry {
    int width = 0;
    int colourIndex = 0;
    char text[kMessageText] = {};
};

class Message : public TextObject {
public:
    Message() : TextObject(DK_MESSAGE, 1) {}
    void Paint(CkGraph& graph, QPainter& painter) override;
    void Update(CkGraph& graph) override;
    /// The text shown (the last one chosen), empty before any bit chose one.
    [[nodiscard]] QString Text() const override {
        return shownIndex >= 0 && shownIndex < count ? QString::fromLatin1(entries[shownIndex].text)
                                                     : QString();
    }
    [[nodiscard]] int Choice() const;
    void Measure(const CkGraph& graph);

    int firstBit = 0;
    float anchorX = 0, anchorY = 0;
    int count = 0;
    int shownIndex = -1;
    int previousShown = -1;
    MessageEntry entries[kMessageEntries];
};

/// Text defaults of a graph from its size and background.
struct TextDefaults {
    int backgroundIndex = 15;
    int contrast = 0;
    int title = 1;
    int dark = 0;
    int pixelHeight = 12;
    int points = 9;
    double gx = 0.02, gy = 0.03;
};
TextDefaults rtGraphTextDefaults(const CkGraph& graph, int points);
/// Widest of a set's alarm texts and its normal text, in pixels with a font.
int rtAlarmTextWidth(const DynDataSet& set, const QFont& font);

}  // namespace dk
