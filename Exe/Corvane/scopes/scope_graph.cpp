// Building a scope's graph, feeding it and browsing its history.
#include "scopes/scope_graph.h"

#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "scopes/scope_texts.h"

#include "Interfaces/TextContrast.h"
#include "Interfaces/TextFitting.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr float kSampleSeconds = 0.1f;  // also what one step of the scroll bar moves in History
constexpr int kSamplesPerSecond = 10;
constexpr double kWorldLeft = -0.01;
constexpr int kValueDivisions = 5;
constexpr int kValueMinorTicks = 3;
constexpr CkColour kGridColour = 0x202020;
constexpr CkColour kLaneGridColour = 0x606060;
constexpr CkColour kBackground = 0xD0D0D0;
constexpr CkColour kControlColour = 0xE4E4E4;
constexpr CkColour kCursorColour = 0x000000;
constexpr CkColour kTitleColour = 0x202020;
constexpr int kLiveTextFrame = 8;        // palette grey
constexpr int kLiveTextBackground = 15;  // palette white
constexpr int kLiveTextChars = 9;
// What a live value's box keeps free around its text: two pixels and the frame's one on either
// side, a pixel above and below, as the gauge library fits a value into it.
constexpr int kLiveTextMargins = 2 * (2 + 1);
constexpr int kLiveTextTopAndBottom = 2;
constexpr int kUnitLength = 15;
constexpr int kTimeLabelsBelow = 6;
constexpr int kTimeLabelGap = 4;  // between the plot and its time labels, as the library keeps it
constexpr int kToggleButton = 1;
constexpr int kPushButton = 0;
constexpr double kNoCursor = -1e30;
constexpr int kLargeTextTenths = 18;  // a stacked scope of one channel: 18/10 of the default size
constexpr int kBold = 700;
constexpr int kSmallestLegendPoints = 7;
constexpr int kButtonPadding = 8;                // pixels of a button beside its caption
constexpr int kLeastReadOutPoints = 5;           // a read-out's digits shrink to this size in a small window
constexpr int kLeastMarker = 4;                  // pixels of a legend's colour sample, at least
constexpr const char* kLargeTextFace = "Arial";  // the system's font of Arial's metrics where it has no Arial

int RoundAway(double x) {
    return static_cast<int>(x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5));
}

/// The channel's colour as the gauge library takes it. Values below 20 would read as palette
/// indexes: such a colour (all but black) is given as black's nearest value that is none.
int ColourArgument(CkColour colour) {
    return static_cast<int>(colour < static_cast<CkColour>(kCkPaletteSize) ? kCkBlack + kCkPaletteSize
                                                                           : colour);
}

/// New texts take the context's current font, which the gauge built before leaves as it set it
/// (an annunciator's bold 10 points, a meter's 7-point labels). While it lives the scope's texts
/// start from the library's own font, so that a scope looks the same whatever was built before.
class LibraryFont {
public:
    LibraryFont() : m_context(CkCurrent()) {
        if (m_context != nullptr) {
            m_kept = m_context->font;
            m_context->font = CkFont{};
        }
    }
    ~LibraryFont() {
        if (m_context != nullptr) {
            m_context->font = m_kept;
        }
    }
    LibraryFont(const LibraryFont&) = delete;
    LibraryFont& operator=(const LibraryFont&) = delete;

private:
    RTContext* m_context;
    CkFont m_kept;
};

}  // namespace

void ScopeGraph::Build(CkGraph* graph, const ScopeGraphSetup& setup) {
    if (graph == nullptr || m_graph != nullptr) {
        return;
    }
    const LibraryFont font;
    m_graph = graph;
    m_kind = setup.kind;
    m_dataSet = setup.dataSet;
    m_historyLength = std::max(setup.historyLength, 1);
    m_sampleSeconds = kSampleSeconds;
    const int channels = std::max(m_recorder.ChannelCount(), 1);
    ScopeLayout layout = setup.layoutFor != nullptr     ? setup.layoutFor(channels)
                         : m_kind == ScopeKind::Stacked ? StackedScopeLayoutFor(channels)
                                                        : ScopeLayoutFor(channels);
    WidenButtons(layout);
    m_layout = layout;
    // The axes and their grid are painted once; a sample's repaint copies them.
    CkKeepStaticLayer(graph, true);
    CkSetBackground(graph, kBackground);
    CkSetPlotArea(graph, layout.plot);
    CkSetWorld(graph, kWorldLeft, m_recorder.Seconds(), 0, 1);
    BuildAxes(setup, layout);

    const int seconds = m_recorder.Seconds();
    const int intervals = m_recorder.Graduations() - 1;
    const QRectF bar = layout.scrollBar;
    m_scrollBar = WRSetScrBarControl(
        graph, setup.scrollBar, static_cast<float>(bar.left()), static_cast<float>(bar.top()),
        static_cast<float>(bar.right()), static_cast<float>(bar.bottom()), kControlColour, 0,
        static_cast<float>(ScrollMaximum()),
        setup.scrollStep > 0
            ? setup.scrollStep
            : static_cast<float>(kSamplesPerSecond * seconds) / static_cast<float>(intervals),
        static_cast<float>(kSamplesPerSecond * seconds), static_cast<float>(ScrollMaximum()));
    CkSetCursorLine(graph, true, kNoCursor, kCursorColour);
    const auto button = [&](const QRectF& place, int kind, int text) {
        return WRSetButtonControl(graph, setup.buttons, kind, 0, static_cast<float>(place.left()),
                                  static_cast<float>(place.top()), static_cast<float>(place.right()),
                                  static_cast<float>(place.bottom()), kControlColour,
                                  ToCp1252(LoadResString(text)).c_str(), 0);
    };
    m_historyButton = button(layout.historyButton, kToggleButton, ScopeText::HistoryButton);
    m_markButton = button(layout.markButton, kPushButton, ScopeText::MarkButton);
    BuildLegend(setup, layout);
    FitLiveValues();
    for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
        if ((m_recorder.Channels()[c].pending & ScopePending::Scale) != 0) {
            RefreshScale(c);
        }
    }
    // The titles were written as the legend was built.
    m_recorder.ClearPendingChannelFlags();
}

void ScopeGraph::WidenButtons(ScopeLayout& layout) const {
    // A small window leaves the buttons too narrow for their captions: they grow to the left
    // until "History" and "Mark" fit at the size their height allows, and the scroll bar and
    // the title beside "Mark" end before them.
    RTContext* context = CkCurrent();
    const QSize size = CkGraphSize(m_graph);
    if (context == nullptr || size.width() <= 0) {
        return;
    }
    const int height = static_cast<int>(layout.historyButton.height() * size.height());
    int widest = 0;
    for (const int text : {ScopeText::HistoryButton, ScopeText::MarkButton}) {
        const QString caption = LoadResString(text);
        const QFont font = ck::FittedFont(CkQFont(context->font), caption, std::numeric_limits<int>::max(),
                                          height - 2, ck::kLeastDigitPixels);
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(caption) + kButtonPadding);
    }
    const double left = layout.historyButton.right() - static_cast<double>(widest) / size.width();
    if (left >= layout.historyButton.left()) {
        return;
    }
    const double shift = layout.historyButton.left() - left;
    layout.historyButton.setLeft(left);
    layout.markButton.setLeft(left);
    layout.scrollBar.setRight(layout.scrollBar.right() - shift);
    for (ChannelLegendPlace& place : layout.legend) {
        if (place.titleRight > left) {
            place.titleRight = std::max(place.title.x(), place.titleRight - shift);
        }
    }
}

void ScopeGraph::BuildAxes(const ScopeGraphSetup& setup, const ScopeLayout& layout) {
    const int channels = std::max(m_recorder.ChannelCount(), 1);
    const float step =
        static_cast<float>(m_recorder.Seconds()) / static_cast<float>(m_recorder.Graduations() - 1);
    m_timeAxis = WRDrawTimeAxis(m_graph, step, 0, 0, 1, 0);
    const bool stacked = m_kind == ScopeKind::Stacked;
    m_valueAxis =
        CkCreateAxis(m_graph, false, 0, 1, stacked ? 1.0 / channels : 1.0 / kValueDivisions, kWorldLeft);
    if (CkAxis* axis = CkAxisById(m_graph, m_valueAxis)) {
        axis->minorTicks = setup.valueMinorTicks >= 0 ? setup.valueMinorTicks
                           : stacked                  ? 0
                                                      : kValueMinorTicks;
        axis->majorGrid = 1;
        axis->majorPen = CkLine{0, 1, static_cast<int>(stacked ? kLaneGridColour : kGridColour)};
        // Every channel of a multi scope has its own scale: its values are read in the legend.
        axis->labelsShown = m_kind == ScopeKind::Mono ? 1 : 0;
    }
    if (m_kind == ScopeKind::Mono) {
        WriteValueLabels();
    }
    m_timeLabels = WRLabelTimeAxis(m_graph, m_timeAxis, kTimeLabelsBelow, 0, 0, 0, 0, 0, 0, 0, nullptr);
    if (const CkObject* labels = CkObjectById(m_graph, m_timeLabels)) {
        m_timeLabelsFont = labels->font;
    }
    FitTimeLabels();

    std::array<int, kScopeMaxChannels> styles{};
    std::array<int, kScopeMaxChannels> widths{};
    std::array<int, kScopeMaxChannels> colours{};
    widths.fill(1);
    for (int c = 0; c < kScopeMaxChannels; ++c) {
        colours[c] = ColourArgument(c < static_cast<int>(setup.curveColours.size()) ? setup.curveColours[c]
                                                                                    : kCkBlack);
    }
    const float kept = 1.0f - 1.0f / static_cast<float>(m_recorder.Graduations() - 1);
    m_trace = stacked ? WRSetStackedGraph(m_graph, m_dataSet, kSampleSeconds, kept, 1, 0, 1.0f, styles.data(),
                                          widths.data(), colours.data())
                      : WRSetScrollGraph(m_graph, m_dataSet, kSampleSeconds, kept, 1, 0, styles.data(),
                                         widths.data(), colours.data());
    WRStartTimeLabelsUpdate(m_graph, m_timeLabels, m_trace);
    if (m_kind == ScopeKind::Mono && !setup.unit.isEmpty()) {
        m_unitText = CkCreateText(m_graph, layout.unitText.x(), layout.unitText.y(),
                                  setup.unit.left(kUnitLength), kCkAlignCentre, 90);
    }
}

void ScopeGraph::BuildLegend(const ScopeGraphSetup& setup, const ScopeLayout& layout) {
    RTContext* context = CkCurrent();
    const CkFont plain = context != nullptr ? context->font : CkFont{};
    if (context != nullptr && !layout.largeTexts) {
        // A small window leaves little room to the read-outs: their font shrinks until a value
        // of four digits and a point fits before the title.
        const int width = CkGraphSize(m_graph).width();
        const double room = (layout.legend[0].title.x() - layout.legend[0].readOut.x()) * width;
        while (context->font.points > kSmallestLegendPoints &&
               QFontMetrics(CkQFont(context->font)).horizontalAdvance(QStringLiteral("0000.")) > room) {
            --context->font.points;
        }
    }
    if (context != nullptr && layout.largeTexts) {
        // The library's default text height for a graph of this size, enlarged.
        const QSize size = CkGraphSize(m_graph);
        const int pixels = std::min(size.width() / 25, size.height() / 20) * kLargeTextTenths / 10;
        std::snprintf(context->font.face, sizeof context->font.face, "%s", kLargeTextFace);
        context->font.weight = kBold;
        context->font.points = std::max(1, pixels * 72 / CkScreenDpi());
    }
    const QSize size = CkGraphSize(m_graph);
    for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
        ChannelLegendPlace place = layout.legend[c];
        // A small window leaves the read-out little room before the title: the colour sample
        // beside it narrows to a square, and the read-out follows it.
        const double square = std::max(place.marker.height() * size.height(), double{kLeastMarker});
        const double narrower = place.marker.width() * size.width() - square;
        if (narrower > 0 && size.width() > 0) {
            place.marker.setRight(place.marker.right() - narrower / size.width());
            place.readOut.rx() -= narrower / size.width();
        }
        const CkColour colour =
            c < static_cast<int>(setup.curveColours.size()) ? setup.curveColours[c] : kCkBlack;
        Legend& legend = m_legend[c];
        legend.curveColour = colour;
        // The value is written in its curve's colour (the text follows the trace) unless that
        // colour cannot be read on the text's box.
        const std::optional<int> own = ck::ReadableTextIndex(colour, CkPaletteColour(kLiveTextBackground));
        const int ownColours[1] = {own.value_or(-1)};
        legend.liveValue = WRSetDynText(
            m_graph, m_dataSet, c, static_cast<float>(place.liveValue.left()),
            static_cast<float>(place.liveValue.top()), static_cast<float>(place.liveValue.right()),
            static_cast<float>(place.liveValue.bottom()), kLiveTextFrame, 1, own ? ownColours : nullptr,
            kLiveTextBackground, 0, kLiveTextChars, 0, own ? 0 : m_trace, 0);
        legend.ownTextColour = own.has_value();
        if (const CkObject* live = CkObjectById(m_graph, legend.liveValue)) {
            legend.livePoints = live->font.points;
        }
        legend.marker = CkCreateBox(m_graph, place.marker, -1, 0, 0, colour, 0);
        CkShowObject(m_graph, legend.marker, false);
        legend.readOut = CkCreateText(m_graph, place.readOut.x(), place.readOut.y(), QString(), kCkAlignLeft);
        if (CkObject* readOut = CkObjectById(m_graph, legend.readOut)) {
            // Dark on the grey page, however light the curve: the marker beside it has the colour.
            readOut->SetColour(kTitleColour);
            legend.readOutPoints = readOut->font.points;
        }
        CkShowObject(m_graph, legend.readOut, false);
        legend.readOutAt = place.readOut;
        legend.readOutRight = place.title.x();
        legend.titleAt = place.title;
        legend.titleRight = place.titleRight;
        legend.title = CkCreateText(m_graph, place.title.x(), place.title.y(), QString(), kCkAlignLeft);
        if (CkObject* title = CkObjectById(m_graph, legend.title)) {
            title->SetColour(kTitleColour);
        }
        SetChannelTitle(c, m_recorder.Channels()[c].title);
    }
    if (context != nullptr) {
        context->font = plain;
    }
}

std::vector<QString> ScopeGraph::ScaleEnds(int channel) const {
    // A channel without its item reads "INACTIVE", which no value's size is made for.
    const QString inactive = LoadResString(ScopeText::Inactive);
    std::vector<QString> ends;
    for (const float end : {0.0f, 1.0f}) {
        QString text = m_recorder.FormatValue(channel, end, m_items);
        if (text != inactive) {
            ends.push_back(std::move(text));
        }
    }
    return ends;
}

void ScopeGraph::FitLiveValues() {
    // Every live value of the legend is written at one size: the largest, up to the legend's,
    // at which each channel's value at either end of its scale fits its box at the graph's
    // present size. A value steps its own font down only where a reading still overflows.
    const int channels = m_recorder.ChannelCount();
    if (channels == 0) {
        return;
    }
    const QSize size = CkGraphSize(m_graph);
    const CkObject* first = CkObjectById(m_graph, m_legend[0].liveValue);
    if (first == nullptr) {
        return;
    }
    CkFont font = first->font;
    font.points = m_legend[0].livePoints;
    const auto fits = [&] {
        const QFontMetrics metrics(CkQFont(font));
        for (int c = 0; c < channels; ++c) {
            const QRectF& box = m_layout.legend[c].liveValue;
            const int width = static_cast<int>(box.right() * size.width()) -
                              static_cast<int>(box.left() * size.width()) - kLiveTextMargins;
            const int height = static_cast<int>(box.bottom() * size.height()) -
                               static_cast<int>(box.top() * size.height()) - kLiveTextTopAndBottom;
            if (metrics.height() > height) {
                return false;
            }
            for (const QString& end : ScaleEnds(c)) {
                if (metrics.horizontalAdvance(end) > width) {
                    return false;
                }
            }
        }
        return true;
    };
    while (font.points > 1 && CkQFont(font).pixelSize() > ck::kLeastDigitPixels && !fits()) {
        --font.points;
    }
    for (int c = 0; c < channels; ++c) {
        if (CkObject* live = CkObjectById(m_graph, m_legend[c].liveValue);
            live != nullptr && live->font.points != font.points) {
            live->font.points = font.points;
            CkRedrawObject(m_graph, m_legend[c].liveValue);
        }
    }
}

uint32_t ScopeGraph::LiveTextIdentifier(int channel) const {
    if (m_graph == nullptr || channel < 0 || channel >= kScopeMaxChannels ||
        m_legend[channel].liveValue == 0) {
        return 0;
    }
    return CkObjectIdentifier(m_graph, m_legend[channel].liveValue);
}

CkColour ScopeGraph::LiveValueColour(int channel) const {
    if (m_graph == nullptr || channel < 0 || channel >= m_recorder.ChannelCount()) {
        return kCkBlack;
    }
    const Legend& legend = m_legend[channel];
    return legend.ownTextColour ? CkColourOfIndex(WRGetDynTextColor(m_graph, legend.liveValue, 0))
                                : legend.curveColour;
}

void ScopeGraph::Push(ScopePlotted values) {
    if (m_graph == nullptr) {
        return;
    }
    // The trace's update invalidates what the sample changes: its new slice, or the plot when
    // the trace jumps back. Nothing else needs drawing, and in History nothing at all.
    WRUpdateData(m_dataSet, values.data(), m_graph);
}

int ScopeGraph::HistoryChangeOf(int control, int newState) const {
    if (control != m_historyButton || (newState != 0) == m_inHistory) {
        return 0;
    }
    return newState != 0 ? +1 : -1;
}

bool ScopeGraph::SetHistory(bool on) {
    if (m_graph == nullptr || on == m_inHistory) {
        return on == m_inHistory;
    }
    if (!on) {
        m_inHistory = false;
        m_cursorDrag = false;
        ShowLegendFor(false);
        CkSetCursorLine(m_graph, true, kNoCursor, kCursorColour);
        WRResumeScroll(m_graph, m_trace);
        WRSetScrollPos(m_graph, m_scrollBar, static_cast<float>(ScrollMaximum()));
        SetHistoryButton(false);
        return true;
    }
    float effective = 0;
    m_inHistory = WRShowHist(m_graph, m_trace, 0, 0, &effective) != 0;
    if (!m_inHistory) {
        m_cursorDistance = 0;
        m_scrollOffset = 0;
        SetHistoryButton(false);
        m_recorder.ClearFrozen();
        return false;
    }
    SetHistoryButton(true);
    m_recorder.Freeze();
    TakeHistory(effective);
    ShowLegendFor(true);
    return true;
}

void ScopeGraph::TakeHistory(float effective) {
    m_cursorDistance = 0;
    m_scrollOffset = -effective / m_sampleSeconds;
    CkSetCursorLine(m_graph, true, RightEnd(), kCursorColour);
    m_history.assign(m_recorder.ChannelCount(), std::vector<float>(m_historyLength, kScopeNoValue));
    m_newest = -1;
    for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
        const int copied = WRGetHistData(m_dataSet, c, m_history[c].data(), m_historyLength, m_historyLength);
        m_newest = std::max(m_newest, copied - 1);
    }
    RefreshReadOut();
}

void ScopeGraph::CloseHistoryView() {
    if (m_graph != nullptr && m_inHistory) {
        WRResumeScroll(m_graph, m_trace);
    }
}

bool ScopeGraph::ReopenHistoryView() {
    if (m_graph == nullptr || !m_inHistory) {
        return false;
    }
    float effective = 0;
    if (WRShowHist(m_graph, m_trace, 0, 0, &effective) == 0) {
        return false;
    }
    TakeHistory(effective);
    return true;
}

bool ScopeGraph::SetSampleSeconds(float seconds) {
    if (m_graph == nullptr) {
        return false;
    }
    const float kept = 1.0f - 1.0f / static_cast<float>(m_recorder.Graduations() - 1);
    if (WRChangeScrollGraph(m_graph, m_trace, seconds, kept, 0) == 0) {
        return false;
    }
    m_sampleSeconds = seconds;
    return true;
}

int ScopeGraph::ScreenSamples() const {
    // As the gauge library counts a trace's points: one every sample across the world, ends included.
    return static_cast<int>((m_recorder.Seconds() - kWorldLeft) / m_sampleSeconds + 1.5);
}

void ScopeGraph::PushBlock(std::span<float> samples, int count) {
    if (m_graph == nullptr || count <= 0) {
        return;
    }
    WRUpdateBlockData(m_dataSet, samples.data(), count, m_graph);
    WRDrawScroll(m_graph, m_trace);
}

void ScopeGraph::ResetTrace() {
    if (m_graph != nullptr) {
        WRResetScroll(m_graph, m_trace);
    }
}

void ScopeGraph::SetHistoryButton(bool down) {
    // A two-state button flips whatever state it is given: only a differing one is changed.
    if ((WRGetButtonState(m_graph, m_historyButton) != 0) != down) {
        WRChangeButtonState(m_graph, m_historyButton, down ? 1 : 0);
    }
}

void ScopeGraph::ShowLegendFor(bool history) {
    for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
        CkShowObject(m_graph, m_legend[c].liveValue, !history);
        CkShowObject(m_graph, m_legend[c].marker, history);
        CkShowObject(m_graph, m_legend[c].readOut, history);
    }
}

void ScopeGraph::RestartTimeLabels() {
    if (m_graph == nullptr) {
        return;
    }
    WRStopTimeLabelsUpdate(m_graph, m_timeLabels, m_trace);
    WRResetTimeLabels(m_graph, m_timeLabels, 0);
    WRStartTimeLabelsUpdate(m_graph, m_timeLabels, m_trace);
}

void ScopeGraph::OnScroll(float newPosition, float oldPosition) {
    if (m_graph == nullptr || !m_inHistory) {
        return;
    }
    const float wanted = (newPosition - oldPosition) * kSampleSeconds;
    if (wanted == 0) {
        return;
    }
    float moved = 0;
    WRMoveHistScroll(m_graph, m_trace, wanted, &moved);
    m_scrollOffset += static_cast<float>(RoundAway(moved / m_sampleSeconds));
    if (moved != wanted) {
        // An end of the history was reached: the bar shows where the view stopped.
        WRSetScrollPos(m_graph, m_scrollBar,
                       oldPosition + static_cast<float>(RoundAway(moved / kSampleSeconds)));
    }
    RefreshReadOut();
}

bool ScopeGraph::CursorPress(QPoint device) {
    if (m_graph == nullptr || !m_inHistory || !m_graph->plot.contains(device)) {
        return false;
    }
    m_cursorDrag = true;
    CursorMove(device);
    return true;
}

void ScopeGraph::CursorMove(QPoint device) {
    if (!m_cursorDrag) {
        return;
    }
    const QRect plot = m_graph->plot;
    const QPoint clamped(std::clamp(device.x(), plot.left(), plot.right()), plot.center().y());
    const double x = std::min(CkDeviceToWorld(m_graph, clamped).x(), RightEnd());
    CkSetCursorLine(m_graph, true, x, kCursorColour);
    m_cursorDistance = static_cast<int>(std::floor((RightEnd() - x) / m_sampleSeconds + 0.5));
    RefreshReadOut();
}

QString ScopeGraph::ReadOut(int channel) const {
    if (!m_inHistory || channel < 0 || channel >= static_cast<int>(m_history.size()) || m_newest < 0) {
        return {};
    }
    const int index = std::clamp(m_newest + static_cast<int>(m_scrollOffset) - m_cursorDistance, 0, m_newest);
    return m_recorder.FormatValue(channel, m_history[channel][index], m_items);
}

void ScopeGraph::RefreshReadOut() {
    for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
        WriteReadOut(c, ReadOut(c));
    }
}

void ScopeGraph::WriteReadOut(int channel, const QString& text) {
    const Legend& legend = m_legend[channel];
    CkObject* object = CkObjectById(m_graph, legend.readOut);
    if (object == nullptr) {
        return;
    }
    // The read-out ends a gap before the title: in a small window its digits step down instead
    // of running into it. Every read-out of the legend takes the one size at which each
    // channel's value at either end of its scale fits; only a reading that still does not fit
    // steps its own digits further down.
    const int width = CkGraphSize(m_graph).width();
    const auto room = [&](int c) {
        return static_cast<int>((m_legend[c].readOutRight - m_legend[c].readOutAt.x()) * width) -
               ck::kLabelGap;
    };
    const auto fits = [&] {
        const QFontMetrics metrics(CkQFont(object->font));
        if (metrics.horizontalAdvance(text) > room(channel)) {
            return false;
        }
        for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
            for (const QString& end : ScaleEnds(c)) {
                if (metrics.horizontalAdvance(end) > room(c)) {
                    return false;
                }
            }
        }
        return true;
    };
    object->font.points = legend.readOutPoints;
    while (object->font.points > kLeastReadOutPoints && !fits()) {
        --object->font.points;
    }
    SetText(legend.readOut, text, legend.readOutAt, legend.readOutRight);
}

void ScopeGraph::RefreshScale(int channel) {
    if (m_graph == nullptr) {
        return;
    }
    CkRedrawObject(m_graph, m_legend[channel].liveValue);
    if (m_inHistory) {
        WriteReadOut(channel, ReadOut(channel));
    }
    if (m_kind == ScopeKind::Mono) {
        WriteValueLabels();
    }
}

void ScopeGraph::WriteValueLabels() {
    CkAxis* axis = CkAxisById(m_graph, m_valueAxis);
    if (axis == nullptr) {
        return;
    }
    axis->labels.clear();
    for (int i = 0; i <= kValueDivisions; ++i) {
        axis->labels.push_back(m_recorder.FormatValue(0, static_cast<float>(i) / kValueDivisions, m_items));
    }
    CkRedrawObject(m_graph, m_valueAxis);
}

void ScopeGraph::SetChannelTitle(int channel, const QString& title) {
    if (m_graph == nullptr || channel < 0 || channel >= m_recorder.ChannelCount()) {
        return;
    }
    m_legend[channel].fullTitle = title;
    WriteTitle(channel);
}

void ScopeGraph::WriteTitle(int channel) {
    const Legend& legend = m_legend[channel];
    const CkObject* object = CkObjectById(m_graph, legend.title);
    if (object == nullptr) {
        return;
    }
    const int room =
        static_cast<int>((legend.titleRight - legend.titleAt.x()) * CkGraphSize(m_graph).width());
    const QString shown =
        QFontMetrics(CkQFont(object->font)).elidedText(legend.fullTitle, Qt::ElideRight, std::max(room, 0));
    SetText(legend.title, shown, legend.titleAt, legend.titleRight);
}

void ScopeGraph::FitTimeLabels() {
    // The time labels stand between the plot and the scroll bar. A low window steps their font
    // down, to the smallest legible size at most; where even that does not fit, the plot ends
    // higher, so that the labels stay whole above the scroll bar.
    CkObject* labels = CkObjectById(m_graph, m_timeLabels);
    if (labels == nullptr) {
        return;
    }
    const int height = CkGraphSize(m_graph).height();
    const int barTop = static_cast<int>(std::lround(m_layout.scrollBar.top() * height));
    // The plot's last row, as the graph places it.
    const int plotBottom = static_cast<int>(m_layout.plot.bottom() * height) - 1;
    CkFont font = m_timeLabelsFont;
    while (font.points > kSmallestLegendPoints &&
           ck::RoomBelowLine(CkQFont(font), kTimeLabelGap) > barTop - plotBottom) {
        --font.points;
    }
    QRectF plot = m_layout.plot;
    const int room = ck::RoomBelowLine(CkQFont(font), kTimeLabelGap);
    if (room > barTop - plotBottom && height > 0) {
        plot.setBottom((barTop - room + 1 + 0.5) / height);
    }
    const bool fontChanged = labels->font.points != font.points;
    labels->font = font;
    if (plot != m_graph->plotFraction) {
        CkSetPlotArea(m_graph, plot);
    } else if (fontChanged) {
        CkInvalidateAll(m_graph);
    }
}

void ScopeGraph::Relayout() {
    if (m_graph == nullptr) {
        return;
    }
    FitTimeLabels();
    FitLiveValues();
    for (int c = 0; c < m_recorder.ChannelCount(); ++c) {
        const Legend& legend = m_legend[c];
        WriteTitle(c);
        if (const CkObject* readOut = CkObjectById(m_graph, legend.readOut)) {
            WriteReadOut(c, readOut->Text());
        }
    }
}

void ScopeGraph::SetText(int id, const QString& text, QPointF at, double right) {
    CkObject* object = CkObjectById(m_graph, id);
    if (object == nullptr) {
        return;
    }
    object->SetText(text);
    // The graph paints an object inside its rectangle only: the text's band up to where it must end.
    const QPoint corner = CkFractionToDevice(m_graph, at.x(), at.y());
    const int end = CkFractionToDevice(m_graph, right, at.y()).x();
    const int height = QFontMetrics(CkQFont(object->font)).height();
    CkSetObjectRect(m_graph, id,
                    QRect(corner.x() - 1, corner.y() - 1, std::max(end - corner.x(), 1) + 2, height + 2));
}

int ScopeGraph::ScrollMaximum() const {
    return std::max(m_historyLength - kSamplesPerSecond * m_recorder.Seconds(), 0);
}

double ScopeGraph::RightEnd() const {
    return m_recorder.Seconds();
}
