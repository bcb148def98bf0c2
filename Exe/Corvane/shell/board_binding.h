#pragma once
/// Joins the machines' dashboards to the program: every new machine gets a board (the frame's
/// parts maker asks AddParts), the boards
/// share the document's gauge-window budget, their windows stand beside the main window, a
/// right click on a gauge opens its menu through the frame's queue, the DashBoard branches
/// and data items offer the board's menus, and the boards of local
/// machines hide while two or more machines are online. The frame owns it. UI thread only.

#include "dashboards/board_host.h"
#include "dashboards/board_menus.h"

#include <memory>

class CCorvBoard;
class CCorvDoc;
class CCorvMac;
struct MachineParts;
class MessageReceiver;
class ViewsSeam;
class QWidget;

class BoardBinding final : public BoardHost {
public:
    BoardBinding(CCorvDoc& document, MessageReceiver& queue, QWidget* mainWindow, QWidget* view);
    ~BoardBinding() override;
    /// A machine's dashboard and teeth-test board, added to the parts the frame makes for it.
    void AddParts(CCorvMac& machine, MachineParts& parts);
    BoardBinding(const BoardBinding&) = delete;
    BoardBinding& operator=(const BoardBinding&) = delete;

    /// The scope windows' maker, once the scopes are joined; not owned.
    void SetScopeWindows(ScopeWindowFactory* scopes) { m_scopes = scopes; }
    void SetEditors(GaugeEditors* editors) { m_editors = editors; }

    /// The gauge menu of a window (UM_GAUGE_MENU).
    void OnGaugeMenu(int slot, int element);
    /// The boards of local machines are visible while fewer than two machines are online.
    void UpdateBoardsMultiMachine();
    /// The main window moved: the gauges stay where they are and store their new places.
    void OnFrameMoved();

    // BoardHost
    int AllocGraphChannels(int slot, int n) override;
    [[nodiscard]] QWidget* MainWindow() const override { return m_mainWindow; }
    [[nodiscard]] QPoint ClientRectToScreen() const override;
    void FocusMainWindow() override;
    [[nodiscard]] bool FocusIsOnFrame() const override;
    void PostGaugeMenu(int slot, int element) override;
    [[nodiscard]] int CountOnlineMachines() const override;
    [[nodiscard]] ScopeWindowFactory* ScopeWindows() const override { return m_scopes; }
    [[nodiscard]] GaugeEditors* Editors() const override { return m_editors; }

private:
    CCorvDoc& m_document;
    MessageReceiver& m_queue;
    QWidget* m_mainWindow;
    QWidget* m_view;
    ScopeWindowFactory* m_scopes = nullptr;
    GaugeEditors* m_editors = nullptr;
    CCorvBoardMenus m_menus;  ///< installed for the machines' DashBoard branches while this lives
};
