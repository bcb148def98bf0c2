#pragma once
/// PageViews: the machine tree and the tab view together, as the machines and the document see
/// them. It implements what a machine tells the views (MachineViews): the tree's nodes follow the
/// machine's TuneWare, functions, pages and dashboard; the tab view opens, closes and refreshes its
/// pages. Everything is passed by slot and id; the machine's functions and pages become the tree's
/// group and page indexes (register order and place in the function) here.
///
/// The tree and the view are Qt widgets the shell puts into its splitter; they are deleted with
/// this object, which outlives none of its host. UI thread only.

#include "machine/machine_views.h"

#include <QColor>
#include <QPointer>

class CCorvMac;
class CCorvTree;
class CCorvView;
class PagesHost;
class QWidget;

class PageViews final : public MachineViews {
public:
    PageViews(PagesHost& host, const QColor& modificationCursor, const QColor& engineCursor);
    /// The tree and the view go with it, before the host they use.
    ~PageViews() override;
    PageViews(const PageViews&) = delete;
    PageViews& operator=(const PageViews&) = delete;

    [[nodiscard]] CCorvTree* Tree() const;
    [[nodiscard]] CCorvView* View() const;

    // What the document shows.
    void SetRootText(const QString& text);
    /// The frame rate of the last second after the root's text.
    void ShowFrameRate(const QString& text);
    void AddMachine(int slot, const QString& name, const QString& status);
    void SetMachineStatus(int slot, const QString& status);
    void RemoveMachine(int slot);
    void SetActive(bool active);
    int OnListCellClicked(int controlIndex, int cell);

    // MachineViews
    void SetMachineLabel(int slot, const QString& name) override;
    void SetTunewareLabel(int slot, const QString& name) override;
    void ClearTuneware(int slot) override;
    void AddPageGroup(int slot, int functionId) override;
    void AddPage(int slot, int functionId, int supervisionId) override;
    void SetPageAvailable(int slot, int functionId, int supervisionId, bool available) override;
    void ShowFunctionEntry(int slot, int functionId, bool shown) override;
    void UpdateFunction(int slot, int functionId) override;
    bool SwitchPageGroup(int slot, int group, bool on) override;
    void LayoutPage(int slot, int supervisionId) override;
    bool SwitchPage(int slot, int functionId, int supervisionId, bool on) override;
    void RebuildDashBoard(int slot) override;
    void OpenPage(int slot, int supervisionId) override;
    void ClosePage(int slot, int supervisionId) override;
    void RefreshPage(int slot, int supervisionId) override;
    void CloseMachinePages(int slot) override;
    void UpdatePageCaption(int slot, int supervisionId) override;
    void UpdateStateCaption(int slot, int supervisionId) override;
    void ShowItem(int slot, int supervisionId, uint32_t dataId, ItemPart part) override;
    /// The map grids follow a map's selection, cursor and scales (map_page_views.cpp).
    void ShowMapPart(int slot, int supervisionId, uint32_t dataId, MapPart part) override;

private:
    /// A function's index in register order; -1 when the machine has none of that id.
    [[nodiscard]] int GroupOf(const CCorvMac& machine, int functionId) const;
    /// A page's index in its function; -1 when it is none of its pages.
    [[nodiscard]] int PageOf(const CCorvMac& machine, int functionId, int supervisionId) const;
    /// The tree follows the machine's functions only while its data are online.
    [[nodiscard]] CCorvMac* OnlineMachine(int slot) const;

    PagesHost& m_host;
    QPointer<CCorvTree> m_tree;
    QPointer<CCorvView> m_view;
    QString m_rootText;
};
