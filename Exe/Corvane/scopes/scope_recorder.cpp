// Channels, rings and sampling of a scope.
#include "scopes/scope_recorder.h"

#include "Platform/StringTable.h"
#include "scopes/scope_texts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSamplesPerSecond = 10;

QString TextAt(const QStringList& texts, qsizetype index) {
    return index >= 0 && index < texts.size() ? texts[index] : QString();
}

}  // namespace

void ScopeRecorder::Configure(const DEVBOARD& definition, bool ownScales, const ScopeItems& items,
                              int language, int languageCount) {
    m_channels.clear();
    const size_t count = std::min<size_t>(definition.variables.size(), kScopeMaxChannels);
    for (size_t i = 0; i < count; ++i) {
        ScopeChannel channel;
        channel.colourCode =
            i < definition.colourCodes.size() ? definition.colourCodes[i] : static_cast<uint32_t>(i);
        const size_t scale = ownScales ? i : 0;
        channel.low = scale < definition.lowValues.size() ? definition.lowValues[scale] : 0;
        channel.high = scale < definition.highValues.size() ? definition.highValues[scale] : 0xFFFF;
        channel.itemId = items.FindByName(definition.variables[i]);
        if (channel.itemId && !items.Exists(*channel.itemId)) {
            channel.itemId.reset();
        }
        if (channel.itemId) {
            channel.shown = items.IsShown(*channel.itemId);
            channel.available = items.IsAvailable(*channel.itemId);
        }
        channel.title =
            TextAt(definition.titles, static_cast<qsizetype>(i) * std::max(languageCount, 1) + language);
        channel.titleFromDefinition = !channel.title.isEmpty();
        if (channel.title.isEmpty()) {
            // A missing item has no name text: its variable's name tells what is missing.
            channel.title = channel.itemId ? items.NameText(*channel.itemId, language)
                                           : QString::fromLatin1(definition.variables[i].c_str());
        }
        channel.title.truncate(kScopeTitleLength);
        m_channels.push_back(channel);
    }
    m_rings.assign(m_channels.size(), Ring{});
    m_frozen.assign(m_channels.size(), Ring{});
    m_ringIndex = 0;
    m_wrapped = false;
    m_frozenCount = 0;
    m_state = ScopeState::Filling;
    m_fillCounter = 0;
    // A span of no second or fewer than two graduations would leave the time axis without a step.
    m_seconds = std::max(definition.firstCount, 1);
    m_graduations = std::max(std::min(m_seconds * kSamplesPerSecond, definition.secondCount - 1) + 1, 2);
    m_fillTarget = m_seconds * kSamplesPerSecond;
}

ScopePlotted ScopeRecorder::Sample(const ScopeItems& items) {
    ScopePlotted plotted;
    plotted.fill(kScopeNoValue);
    for (int a = 0; a < ChannelCount(); ++a) {
        const ScopeChannel& channel = m_channels[a];
        std::optional<uint16_t> raw;
        if (channel.itemId && channel.shown && channel.available) {
            raw = items.RawValue(*channel.itemId);
        }
        Store(a, raw.value_or(0));
        if (raw) {
            plotted[a] = Plotted(a, *raw);
        }
    }
    Advance();
    if (m_state == ScopeState::Filling && ++m_fillCounter >= m_fillTarget) {
        m_state = ScopeState::Running;
    }
    return plotted;
}

void ScopeRecorder::Store(int channel, uint16_t raw) {
    m_rings[channel][m_ringIndex] = raw;
}

void ScopeRecorder::Advance() {
    if (++m_ringIndex >= kScopeRingLength) {
        m_ringIndex = 0;
        m_wrapped = true;
    }
}

void ScopeRecorder::Freeze() {
    m_frozenCount = m_wrapped ? kScopeRingLength : m_ringIndex;
    const int start = m_wrapped ? m_ringIndex : 0;
    for (size_t c = 0; c < m_rings.size(); ++c) {
        const Ring& ring = m_rings[c];
        Ring& frozen = m_frozen[c];
        // Oldest first: from the write index to the end, then from the start.
        const auto middle =
            std::copy(ring.begin() + start, ring.begin() + (m_wrapped ? kScopeRingLength : m_ringIndex),
                      frozen.begin());
        if (m_wrapped) {
            std::copy(ring.begin(), ring.begin() + start, middle);
        }
    }
}

std::vector<ScopePlotted> ScopeRecorder::LoadHistory(std::span<const std::vector<uint16_t>> samples) {
    m_ringIndex = 0;
    m_wrapped = false;
    m_state = ScopeState::LoadedHistory;
    size_t count = samples.empty() ? 0 : std::min<size_t>(samples.front().size(), kScopeRingLength);
    for (const std::vector<uint16_t>& channel : samples) {
        count = std::min(count, channel.size());  // never read past a shorter channel
    }
    std::vector<ScopePlotted> plotted(count);
    for (size_t p = 0; p < count; ++p) {
        plotted[p].fill(kScopeNoValue);
        for (int a = 0; a < ChannelCount() && a < static_cast<int>(samples.size()); ++a) {
            Store(a, samples[a][p]);
            plotted[p][a] = Plotted(a, samples[a][p]);
        }
        Advance();
    }
    return plotted;
}

float ScopeRecorder::Plotted(int channel, uint16_t raw) const {
    const ScopeChannel& c = m_channels[channel];
    const int span = c.high - c.low;
    // A scale of no width would divide by zero: its values sit on the base line.
    return span == 0 ? 0.0f : static_cast<float>(raw - c.low) / static_cast<float>(span);
}

std::optional<uint16_t> ScopeRecorder::RawOf(int channel, float plotted, const ScopeItems& items) const {
    if (channel < 0 || channel >= ChannelCount() || plotted == kScopeNoValue) {
        return std::nullopt;
    }
    const ScopeChannel& c = m_channels[channel];
    const double v = static_cast<double>(plotted) * (c.high - c.low);
    const double down = std::floor(v);
    const double up = std::ceil(v);
    double raw = c.low + (v - down < up - v ? down : up);
    if (c.itemId) {
        const RawLimits limits = items.Limits(*c.itemId);
        raw = std::clamp(raw, static_cast<double>(limits.low),
                         static_cast<double>(std::max(limits.low, limits.high)));
    }
    return static_cast<uint16_t>(std::clamp(raw, 0.0, 65535.0));
}

QString ScopeRecorder::FormatValue(int channel, float plotted, const ScopeItems& items) const {
    if (channel < 0 || channel >= ChannelCount()) {
        return {};
    }
    if (plotted == kScopeNoValue) {
        return LoadResString(ScopeText::Inactive);
    }
    const std::optional<uint16_t> raw = RawOf(channel, plotted, items);
    const ScopeChannel& c = m_channels[channel];
    if (!raw || !c.itemId || !items.Exists(*c.itemId)) {
        return LoadResString(ScopeText::Inactive);
    }
    return items.DisplayText(*c.itemId, *raw);
}

bool ScopeRecorder::ScopeAnyChannelShown() const {
    return std::any_of(m_channels.begin(), m_channels.end(), [](const ScopeChannel& c) { return c.shown; });
}

bool ScopeRecorder::ScopeAnyChannelAvailable() const {
    return std::any_of(m_channels.begin(), m_channels.end(),
                       [](const ScopeChannel& c) { return c.available; });
}

void ScopeRecorder::ScopeSetChannelShown(uint32_t dataId, bool shown) {
    for (ScopeChannel& channel : m_channels) {
        if (channel.itemId == dataId) {
            channel.shown = shown;
        }
    }
}

void ScopeRecorder::ScopeSetChannelAvailable(uint32_t dataId, bool available) {
    for (ScopeChannel& channel : m_channels) {
        if (channel.itemId == dataId) {
            channel.available = available;
        }
    }
}

void ScopeRecorder::ClearPendingChannelFlags() {
    for (ScopeChannel& channel : m_channels) {
        channel.pending = 0;
    }
}

bool ScopeRecorder::AllShownAndAvailable() const {
    return std::all_of(m_channels.begin(), m_channels.end(),
                       [](const ScopeChannel& c) { return c.itemId && c.shown && c.available; });
}

std::span<const uint16_t> ScopeRecorder::Frozen(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(m_frozen.size())) {
        return {};
    }
    return std::span<const uint16_t>(m_frozen[channel].data(), static_cast<size_t>(m_frozenCount));
}
