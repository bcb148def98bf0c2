// Grants of the gauge-window budget.
#include "dashboards/gauge_budget.h"

#include <algorithm>

int GaugeBudget::Free() const {
    int used = 0;
    for (const Grant& g : m_grants) used += g.count;
    return kWindows - used;
}

int GaugeBudget::GrantOf(int owner) const {
    for (const Grant& g : m_grants) {
        if (g.owner == owner) return g.count;
    }
    return 0;
}

int GaugeBudget::Change(int owner, int n) {
    n = std::min(n, Free());
    auto it =
        std::find_if(m_grants.begin(), m_grants.end(), [owner](const Grant& g) { return g.owner == owner; });
    if (it == m_grants.end()) {
        if (n <= 0) return 0;  // nothing held, nothing to give back
        m_grants.push_back({n, owner});
        return n;
    }
    n = std::max(n, -it->count);
    it->count += n;
    if (it->count == 0) m_grants.erase(it);
    return n;
}
