#pragma once
/// What a machine tells the views about itself: the tree (its node and its machine text,
/// TuneWare and DashBoard branches) and the tab view (its pages). The pages folder implements it
/// and the shell joins them; the tests record the calls. Every call names the machine by its
/// slot; the views look everything else up in the machine. UI thread only.

#include <QString>
#include <cstdint>

class MachineViews {
public:
    virtual ~MachineViews() = default;

    // The tree. The machine's node and its status text come through MachineHost.
    /// The node's label (the machine's name).
    virtual void SetMachineLabel(int slot, const QString& name) = 0;
    virtual void SetTunewareLabel(int slot, const QString& name) = 0;
    /// The TuneWare closed: its page groups and the board groups go, the branches are checked
    /// again and the DashBoard branch takes the board's shown state.
    virtual void ClearTuneware(int slot) = 0;
    /// A function's page group, and a page under it, when the data go online.
    virtual void AddPageGroup(int slot, int functionId) = 0;
    virtual void AddPage(int slot, int functionId, int supervisionId) = 0;
    /// A page became usable or not, or a function of the application kind shows or hides its entry.
    virtual void SetPageAvailable(int slot, int functionId, int supervisionId, bool available) = 0;
    virtual void ShowFunctionEntry(int slot, int functionId, bool shown) = 0;
    /// A function was switched: its node follows.
    virtual void UpdateFunction(int slot, int functionId) = 0;
    /// Ticks or unticks a page group's node (group: index in the machine's function order), or
    /// a page's node, as a click on its box does: the function or the page follows. False when
    /// the views have no such node; the caller then switches the function or page itself.
    virtual bool SwitchPageGroup(int /*slot*/, int /*group*/, bool /*on*/) { return false; }
    virtual bool SwitchPage(int /*slot*/, int /*functionId*/, int /*supervisionId*/, bool /*on*/) {
        return false;
    }
    /// The DashBoard branch is rebuilt from the board: label, check, groups and live elements.
    virtual void RebuildDashBoard(int slot) = 0;

    // The tab view.
    virtual void OpenPage(int slot, int supervisionId) = 0;
    virtual void ClosePage(int slot, int supervisionId) = 0;
    /// The rows of the page whose shown items changed are rebuilt.
    virtual void RefreshPage(int slot, int supervisionId) = 0;
    virtual void CloseMachinePages(int slot) = 0;
    /// A list of the page was expanded or reduced: the page is laid out again.
    virtual void LayoutPage(int /*slot*/, int /*supervisionId*/) {}
    virtual void UpdatePageCaption(int slot, int supervisionId) = 0;
    virtual void UpdateStateCaption(int slot, int supervisionId) = 0;

    /// What a page shows of one item.
    enum class ItemPart { Rows, Value, Cells, Status, Title, Help };
    virtual void ShowItem(int slot, int supervisionId, uint32_t dataId, ItemPart part) = 0;
    /// What a page's map grid shows beyond the cells: the selection, the operating-point cursor,
    /// the header of a scale (its variable changed) or the value texts of a scale (a new input).
    /// Views that show no map grid leave it.
    enum class MapPart { Selection, Cursor, LineScale, ColumnScale, LineValues, ColumnValues };
    virtual void ShowMapPart(int /*slot*/, int /*supervisionId*/, uint32_t /*dataId*/, MapPart /*part*/) {}
};
