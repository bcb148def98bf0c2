// The board's tick, which feeds its windows, and the value texts that the gauge library asks of
// them.

#include "dashboards/board.h"
#include "dashboards/gauge_window.h"
#include "machine/machine.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

/// Windows are fed at most this often, in milliseconds of machine time.
constexpr uint32_t kFeedPeriod = 100;
/// The shared buffer of the answers: 259 characters and the terminator.
constexpr size_t kValueTextBytes = 260;

}  // namespace

void CCorvBoard::OnTick(uint32_t clock) {
    // Unsigned arithmetic: the clock may wrap.
    if (clock - m_lastTick >= kFeedPeriod) {
        m_lastTick = clock;
        for (size_t i = 0; i < m_elements.size(); ++i) {
            const BoardElement* element = m_elements[i].get();
            CCorvGaugeWindow* window = element != nullptr ? element->window.data() : nullptr;
            if (window == nullptr || window->IsEnded()) continue;
            if (!IsScopeType(window->Type()) || window->State() == FeedState::Running) window->PushValue();
        }
    }
    // Scopes that fill their first screen are sampled at every tick. By position, read again at
    // each turn, so that a push which changes the group neither trips the walk nor costs a copy
    // of the group at every tick.
    const std::vector<int>& scopes = m_groups[static_cast<size_t>(GroupKind::Scopes)];
    for (size_t n = 0; n < scopes.size(); ++n) {
        const BoardElement* element = GetElement(scopes[n]);
        CCorvGaugeWindow* window = element != nullptr ? element->window.data() : nullptr;
        if (window != nullptr && !window->IsEnded() && window->State() == FeedState::Filling)
            window->PushValue();
    }
}

std::string GetBoardGaugeValue(uint32_t identifier, float value, int channel) {
    // Formatting a value text opens nothing, so no board comes or goes during the walk.
    for (const CCorvBoard* board : BoardsBySlot()) {
        for (int index = 0; index < board->ElementCount(); ++index) {
            const BoardElement* element = board->GetElement(index);
            if (element == nullptr || !element->window) continue;
            const auto found = std::find(element->valueTexts.begin(), element->valueTexts.end(), identifier);
            if (found == element->valueTexts.end()) continue;
            const int n = static_cast<int>(found - element->valueTexts.begin());
            std::optional<std::string> text = element->window->FormatValue(value, n, channel);
            if (!text) break;  // the rest of this board is passed over
            return std::move(*text);
        }
    }
    return {};
}

const char* BoardValueCallback(uint32_t identifier, float value, int channel) {
    static std::array<char, kValueTextBytes> buffer;
    const std::string text = GetBoardGaugeValue(identifier, value, channel);
    const size_t length = std::min(text.size(), kValueTextBytes - 1);
    std::memcpy(buffer.data(), text.data(), length);
    buffer[length] = '\0';
    return buffer.data();
}
