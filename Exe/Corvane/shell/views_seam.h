#pragma once
/// What the document and the frame need of the two views: the machine tree (left pane) and the
/// tab view of pages (right pane). The pages folder implements them (pages_binding.h joins them
/// to the program). UI thread only.

#include <QString>

class MachineViews;
class QWidget;

class ViewsSeam {
public:
    virtual ~ViewsSeam() = default;

    [[nodiscard]] virtual QWidget* TreeWidget() = 0;
    [[nodiscard]] virtual QWidget* TabWidget() = 0;

    /// The tree's root item: the port state.
    virtual void SetRootText(const QString& text) = 0;
    /// The port item's frame rate of the last second ("%8u"), shown while the display is on.
    virtual void ShowFrameRate(const QString& text) = 0;
    /// A machine's node with its name, and its status text.
    virtual void AddMachine(int slot, const QString& name, const QString& status) = 0;
    virtual void SetMachineStatus(int slot, const QString& status) = 0;
    virtual void RemoveMachine(int slot) = 0;
    /// The frame's activation, for the tab caption's colours.
    virtual void SetActive(bool active) = 0;
    /// A click on a list cell of the current page (control index, (line << 16) + column).
    virtual void OnListCellClicked(int control, int cell) = 0;
    /// What the machines tell the views; null when they have none.
    [[nodiscard]] virtual MachineViews* Machines() { return nullptr; }
};
