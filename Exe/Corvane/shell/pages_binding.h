#pragma once
/// The real views of the main window: the pages' machine tree and tab view, joined to the
/// document (machines, texts, folder), to the frame's message queue (a list click travels as
/// UM_VIEW_NOTIFY) and to the main window (the parent of the pages' dialogs). The frame owns it;
/// the tree and the view themselves are owned by the frame's splitter. UI thread only.

#include <functional>

#include "pages/page_views.h"
#include "pages/pages_host.h"
#include "shell/views_seam.h"

class CCorvDoc;
class MessageReceiver;

class PagesBinding final : public ViewsSeam, public PagesHost {
public:
    PagesBinding(CCorvDoc& document, MessageReceiver& queue, QWidget* mainWindow);
    [[nodiscard]] PageViews& Pages() { return m_views; }
    /// What a right click on the tree's root (a slot without machine) opens.
    void SetRootMenu(std::function<void()> menu) { m_rootMenu = std::move(menu); }

    // ViewsSeam
    [[nodiscard]] QWidget* TreeWidget() override;
    [[nodiscard]] QWidget* TabWidget() override;
    void SetRootText(const QString& text) override { m_views.SetRootText(text); }
    void ShowFrameRate(const QString& text) override { m_views.ShowFrameRate(text); }
    void AddMachine(int slot, const QString& name, const QString& status) override {
        m_views.AddMachine(slot, name, status);
    }
    void SetMachineStatus(int slot, const QString& status) override {
        m_views.SetMachineStatus(slot, status);
    }
    void RemoveMachine(int slot) override { m_views.RemoveMachine(slot); }
    void SetActive(bool active) override { m_views.SetActive(active); }
    void OnListCellClicked(int control, int cell) override { m_views.OnListCellClicked(control, cell); }
    [[nodiscard]] MachineViews* Machines() override { return &m_views; }

    // PagesHost
    [[nodiscard]] CCorvMac* GetMachine(int slot) const override;
    [[nodiscard]] QString GetDataStatusText(int status) const override;
    [[nodiscard]] QString GetStartDir() const override;
    [[nodiscard]] QWidget* MainWindow() const override { return m_mainWindow; }
    void PostViewNotify(int controlIndex, int cell) override;
    /// A right click on a machine's part opens that machine's context menu.
    void TrackPortMenu(const MenuTarget& target, QPoint screen) override;
    Activation ForwardTreeActivate(const MenuTarget& target) override;

private:
    CCorvDoc& m_document;
    MessageReceiver& m_queue;
    QWidget* m_mainWindow;
    PageViews m_views;
    std::function<void()> m_rootMenu;
};
