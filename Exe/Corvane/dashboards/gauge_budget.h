#pragma once
/// The gauge-window budget that the machines' dashboards share: 59 windows in all, granted to
/// owners (machine slots). A grant never goes below zero: an owner gives back at most what it
/// holds.

#include <vector>

class GaugeBudget {
public:
    static constexpr int kWindows = 59;

    /// Changes the owner's grant by up to n (n < 0 gives windows back) and answers the change made.
    int Change(int owner, int n);
    [[nodiscard]] int Free() const;
    [[nodiscard]] int GrantOf(int owner) const;

private:
    struct Grant {
        int count;
        int owner;
    };
    std::vector<Grant> m_grants;
};
