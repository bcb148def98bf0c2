#pragma once
/// What the machine tree needs of a machine's dashboard: its groups and elements with their
/// labels, and the switches behind the tree's check boxes. The dashboards implement it beside
/// MachineBoard; the tree finds it on the machine's board and leaves the DashBoard branch empty
/// on a board that does not offer it. UI thread only.

#include <QString>

class TreeBoard {
public:
    static constexpr int kGroupKinds = 5;

    virtual ~TreeBoard() = default;
    /// The machine's check box changed: the board's windows follow.
    virtual void SetShown(bool machineShown) = 0;
    virtual void SetDashboardShown(bool shown) = 0;
    virtual void SetGroupShown(int kind, bool shown) = 0;
    [[nodiscard]] virtual bool IsGroupShown(int kind) const = 0;
    [[nodiscard]] virtual int GetGroupSize(int kind) const = 0;
    [[nodiscard]] virtual bool IsGroupElementLive(int kind, int index) const = 0;
    virtual void SetElementShown(int index, int kind, bool shown) = 0;
    [[nodiscard]] virtual bool IsElementShown(int kind, int index) const = 0;
    [[nodiscard]] virtual QString GetGroupLabel(int kind) const = 0;
    [[nodiscard]] virtual QString GetElementLabel(int kind, int index) const = 0;
    /// The DashBoard branch's label; empty keeps the tree's own.
    [[nodiscard]] virtual QString DashBoardText() const { return {}; }
};
