// The levels of a machine's rights: current, fixed, and what a reset forgets.
#include "machine/access_levels.h"

namespace {
// The rights that the TuneWare checks give; they survive a reconnection.
constexpr int kKeptOnConnection[] = {Right::Tuneware, Right::Checked8, Right::Checked9, Right::Checked15};

bool KeptOnConnection(int right) {
    for (int kept : kKeptOnConnection) {
        if (kept == right) return true;
    }
    return false;
}
}  // namespace

int AccessLevels::Level(int right) const {
    if (right < 1 || right > Right::Last) return Level::All;
    const int current = Current(right);
    return current != Level::Unknown ? current : Fixed(right);
}

bool AccessLevels::Commit(int right) {
    int& fixed = m_fixed.at(Index(right));
    const int current = Current(right);
    if (fixed != Level::Unknown && fixed != current) return false;
    fixed = current;
    return true;
}

void AccessLevels::ResetForConnection() {
    m_checkWord &= AccessCheck::KeptOnReset;
    for (int right = 1; right <= Right::Last; ++right) {
        if (!KeptOnConnection(right)) SetCurrent(right, Level::Unknown);
    }
}

void AccessLevels::ResetAll() {
    m_checkWord &= AccessCheck::KeptOnReset;
    m_current.fill(Level::Unknown);
    m_fixed.fill(Level::Unknown);
}
