#pragma once
/// The recording half of a scope: its channels and their rings of raw samples, the frozen copy
/// taken when History is entered, and the sampling state. Knows no window: the scope window
/// hands the plotted values it answers to its data set.
///
/// Every channel keeps the last 3000 raw samples. A sample is the item's raw value; its plotted
/// value is (raw - low) / (high - low) over the channel's scale. A channel without a value (item
/// missing, hidden, unavailable or not valid now) stores 0 and plots the no-value mark, which
/// the gauges draw as a gap and the value texts read as "INACTIVE". Sampling allocates nothing.
/// UI thread only.

#include "register/board_records.h"
#include "scopes/scope_items.h"
#include "scopes/scope_layout.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr int kScopeRingLength = 3000;
/// The plotted value of "no value": a gap in the trace, "INACTIVE" in the texts.
inline constexpr float kScopeNoValue = -65536.0f;
/// Longest channel title kept.
inline constexpr int kScopeTitleLength = 127;

using ScopePlotted = std::array<float, kScopeMaxChannels>;

/// 1 running (sampled every 100 ms), 0 filling the first screen (sampled every tick), -1 showing a
/// loaded history (not sampled).
enum class ScopeState : int { LoadedHistory = -1, Filling = 0, Running = 1 };

/// What of a channel waits for the graph to be built.
namespace ScopePending {
inline constexpr int Title = 0x1;
inline constexpr int Scale = 0x2;
}  // namespace ScopePending

struct ScopeChannel {
    std::optional<uint32_t> itemId;  ///< nothing: the machine has no item of the variable's name
    int pending = 0;                 ///< ScopePending flags
    QString title;
    bool titleFromDefinition = false;  ///< the definition names the channel (else the item's name text)
    bool shown = false;
    bool available = false;
    uint32_t colourCode = 0;
    uint16_t low = 0;  ///< scale in raw values
    uint16_t high = 0;
};

class ScopeRecorder {
public:
    /// Channels of a definition. Mono scopes share the first scale; multi scopes (ownScales) give
    /// each channel its own. A missing item leaves the channel neither shown nor available.
    void Configure(const DEVBOARD& definition, bool ownScales, const ScopeItems& items, int language,
                   int languageCount);

    /// One sample of every channel; slots past the channels plot the no-value mark.
    ScopePlotted Sample(const ScopeItems& items);
    /// Copies the rings in time order into the frozen buffers (History entered).
    void Freeze();
    /// Replaces the rings with a loaded history (as many samples per channel as the first has,
    /// at most a ring) and answers their plotted values in time order; state becomes -1.
    std::vector<ScopePlotted> LoadHistory(std::span<const std::vector<uint16_t>> samples);

    /// Plotted value of a raw value over a channel's scale.
    [[nodiscard]] float Plotted(int channel, uint16_t raw) const;
    /// The raw value nearest a plotted value (ties up), clamped to the item's limits; nothing for
    /// the no-value mark.
    [[nodiscard]] std::optional<uint16_t> RawOf(int channel, float plotted, const ScopeItems& items) const;
    /// The text of a plotted value: "INACTIVE" for the no-value mark, else the item's text of the
    /// nearest raw value; empty for a channel out of range.
    [[nodiscard]] QString FormatValue(int channel, float plotted, const ScopeItems& items) const;

    [[nodiscard]] std::span<const ScopeChannel> Channels() const { return m_channels; }
    [[nodiscard]] std::span<ScopeChannel> Channels() { return m_channels; }
    [[nodiscard]] int ChannelCount() const { return static_cast<int>(m_channels.size()); }
    [[nodiscard]] bool ScopeAnyChannelShown() const;
    [[nodiscard]] bool ScopeAnyChannelAvailable() const;
    /// Every channel that shows the item takes its shown flag, resp. its availability.
    void ScopeSetChannelShown(uint32_t dataId, bool shown);
    void ScopeSetChannelAvailable(uint32_t dataId, bool available);
    /// Nothing of any channel waits for the graph any more (the page was built).
    void ClearPendingChannelFlags();
    [[nodiscard]] bool AllShownAndAvailable() const;

    [[nodiscard]] ScopeState State() const { return m_state; }
    void SetState(ScopeState state) { m_state = state; }
    [[nodiscard]] int RingIndex() const { return m_ringIndex; }
    [[nodiscard]] bool Wrapped() const { return m_wrapped; }
    [[nodiscard]] int FrozenCount() const { return m_frozenCount; }
    void ClearFrozen() { m_frozenCount = 0; }
    [[nodiscard]] std::span<const uint16_t> Frozen(int channel) const;
    [[nodiscard]] int FillTarget() const { return m_fillTarget; }

    /// The time span in seconds and the graduation count as the scope uses them: at least one
    /// second, and at most ten graduation intervals a second (at least one).
    [[nodiscard]] int Seconds() const { return m_seconds; }
    [[nodiscard]] int Graduations() const { return m_graduations; }

private:
    using Ring = std::array<uint16_t, kScopeRingLength>;
    void Store(int channel, uint16_t raw);
    void Advance();

    std::vector<ScopeChannel> m_channels;
    std::vector<Ring> m_rings;
    std::vector<Ring> m_frozen;
    int m_ringIndex = 0;
    bool m_wrapped = false;
    int m_frozenCount = 0;
    ScopeState m_state = ScopeState::Filling;
    int m_fillCounter = 0;
    int m_fillTarget = 0;
    int m_seconds = 1;
    int m_graduations = 2;
};
