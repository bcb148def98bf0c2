#pragma once
/// CCorvBoard: one machine's dashboard. It holds the machine's gauge elements, each either an
/// open gauge window or a definition pending for the program's budget of 59 windows, in five
/// groups (panels, bar graphs, LED graphs, meters, scopes) whose lists keep a hole where a window
/// went, so that the other windows keep their positions. It feeds the windows every 100 ms of
/// machine time, decides which window is visible, answers the tree, and runs the gauge menus'
/// operations.
///
/// Ownership: the machine owns its board (MachineBoard); the board owns its elements; a pending
/// element owns its definition; an open element points to its window, which the main window owns
/// through Qt and which ends through CCorvGaugeWindow::End(). UI thread only. The gauge library's
/// value-text callback finds windows through every live board (BoardValueCallback).

#include "dashboards/board_host.h"
#include "dashboards/gauge_kinds.h"
#include "dashboards/gauge_window.h"
#include "machine/machine_board.h"
#include "pages/tree_board.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCorvMac;
class CCorvDatDat;
class CCorvGaugeWindow;
class QWidget;

/// Marks an unused entry of an element's value-text identifiers.
inline constexpr uint32_t kNoValueText = 0xFFFFFFFFu;
/// A hole in a group list.
inline constexpr int kHole = -1;

struct BoardElement {
    GaugeType type = GaugeType::None;
    int kind = -1;
    /// Entry n: the program-wide identifier of the value-text object of graph or channel n.
    std::vector<uint32_t> valueTexts;
    QPointer<CCorvGaugeWindow> window;  ///< null while pending
    std::unique_ptr<DEVBOARD> pending;  ///< the definition of a pending element
};

/// A place in a group list.
struct GroupPosition {
    int kind;
    int position;
};

/// What a "create a graph" entry or an export answers.
enum class AddResult { Refused = 0, Opened = 1, Pending = -1 };

class CCorvBoard : public MachineBoard, public TreeBoard {
public:
    CCorvBoard(CCorvMac& machine, BoardHost& host);
    ~CCorvBoard() override;
    CCorvBoard(const CCorvBoard&) = delete;
    CCorvBoard& operator=(const CCorvBoard&) = delete;

    [[nodiscard]] CCorvMac& Machine() const { return m_machine; }
    [[nodiscard]] BoardHost& Host() const { return m_host; }
    /// The machine's current language index into the per-language texts, and their count.
    [[nodiscard]] int LanguageIndex() const;
    [[nodiscard]] int LanguageCount() const;

    // MachineBoard
    void OnTick(uint32_t clock) override;
    [[nodiscard]] bool IsEmpty() const override;
    [[nodiscard]] bool HasNoDisplayableGauge() const override;
    [[nodiscard]] bool IsShown() const override;
    [[nodiscard]] int CountPendingElements() const override;
    void CreateDefaultDashboard() override;
    /// Replaces the board by the automatic dashboard; false (the board unchanged) when the
    /// machine has none of its variables.
    bool MakeDefaultDashboard();
    void Clear() override;
    void UpdateWindowTitles(const QString& name) override;
    void OnItemScaleChanged(uint32_t dataId) override;
    void OnItemTextsChanged(uint32_t dataId) override;
    void OnItemStateChanged(uint32_t dataId) override;
    [[nodiscard]] bool IsDisplayableItem(uint32_t dataId) const override;
    bool LoadDefinition(const BoardDefinition& definition) override;
    [[nodiscard]] BoardDefinition CollectDefinition() const override;

    // TreeBoard: kinds 0..4, positions in the group lists.
    void SetShown(bool machineShown) override;
    void SetDashboardShown(bool shown) override;
    /// The DashBoard switch itself; IsShown also asks whether the board may show now.
    [[nodiscard]] bool IsDashboardShown() const { return m_dashboardShown; }
    void SetGroupShown(int kind, bool shown) override;
    [[nodiscard]] bool IsGroupShown(int kind) const override;
    [[nodiscard]] int GetGroupSize(int kind) const override;
    [[nodiscard]] bool IsGroupElementLive(int kind, int position) const override;
    void SetElementShown(int position, int kind, bool shown) override;
    [[nodiscard]] bool IsElementShown(int kind, int position) const override;
    [[nodiscard]] QString GetGroupLabel(int kind) const override;
    [[nodiscard]] QString GetElementLabel(int kind, int position) const override;
    [[nodiscard]] QString DashBoardText() const override;

    // Elements.
    void AppendDefinition(const std::vector<DEVBOARD>& definitions) override;
    /// A new element: its window opened (budget taken by the caller) or pending; -1 on failure.
    int AddElement(const DEVBOARD& definition, bool open);
    /// Adds a new element where the window system places it: open when the budget grants its
    /// window, else pending. Refused when the element cannot be added.
    AddResult PlaceNewElement(DEVBOARD& definition);
    int OpenElement(int index);
    /// Called by a window that leaves the board: its tree node goes, its group place becomes a hole.
    void RemoveElement(int index);
    /// Opens pending elements while the budget allows (the document calls it when budget is freed).
    void OpenWaitingGraphs();
    void SetElementDataSet(int index, int n, uint32_t identifier);
    [[nodiscard]] const BoardElement* GetElement(int index) const;
    [[nodiscard]] int ElementCount() const { return static_cast<int>(m_elements.size()); }
    [[nodiscard]] std::optional<GroupPosition> FindGroupPosition(int index) const;
    [[nodiscard]] CCorvGaugeWindow* WindowAt(int kind, int position) const;
    [[nodiscard]] const std::vector<int>& GroupList(int kind) const;
    [[nodiscard]] int CountPendingInGroup(int kind) const;
    [[nodiscard]] int CountLiveInGroup(int kind) const;
    [[nodiscard]] bool IsGroupEmpty(int kind) const;
    /// Whether the window stands on the screen by the board's switches and its liveness.
    [[nodiscard]] bool WantsShown(const CCorvGaugeWindow& window) const;
    /// The default place of a new window: the first free place on the desktop beside the main
    /// window and the gauges of every board; when the desktop is full, the view's corner plus the
    /// cascade, which then steps on, past any corner where a gauge of any board already stands.
    QPoint GetCascadePosition(const QWidget& window);
    /// Whether a place on the screen covers a gauge, as it stands, that any board has placed,
    /// the window aside.
    [[nodiscard]] bool CoversPlacedGauge(const QRect& place, const QWidget& window) const;
    /// The first free place of that size beside the main window and every board's gauges.
    [[nodiscard]] std::optional<QPoint> FreePlace(QSize size, const QWidget& window) const;
    /// Where a window whose stored place `wanted` is taken goes instead (`size` with its frame):
    /// the gauges loaded together move as one block, so that their layout is kept where there is
    /// room for it, else each takes a free place; none when the desktop is full.
    [[nodiscard]] std::optional<QPoint> GiveWay(const QRect& wanted, QSize size, const QWidget& window);
    /// How far the stored places of the gauges being loaded move so that their block stands
    /// inside the desktop as a whole: a board laid out for a wider screen keeps its gauges apart
    /// instead of piling them up at the desktop's edge. Zero when the block fits.
    [[nodiscard]] QPoint StoredBlockFit();
    /// The top-left corner, on the screen, of the client area of the view that shows the machine.
    [[nodiscard]] QPoint MachinePosition() const;

    // Items.
    [[nodiscard]] bool IsDisplayableItemName(const std::string& name) const;
    [[nodiscard]] bool IsDisplayableItemId(uint32_t dataId) const;
    [[nodiscard]] static bool IsDisplayableItem(const CCorvMac& machine, const CCorvDatDat& item);
    void OnItemShowChanged(uint32_t dataId);

    // Visibility and the gauge menus.
    void ShowElement(int position, int kind);
    void SetVisible(bool visible);
    [[nodiscard]] std::optional<QPoint> GetElementMenuPoint(int index) const;
    void ResetElementPosition(int kind, int position);
    void EditElement(int kind, int position);
    /// Ends the window and opens a pending element in its place, else gives its share back.
    void DeleteElement(int position, int kind);
    /// The close box or Escape on a window, after its question: as DeleteElement.
    void CloseElement(int index);
    [[nodiscard]] std::unique_ptr<DEVBOARD> CloneElementDefinition(int position, int kind) const;
    /// Adds a definition exported from another board (its texts already in this board's
    /// languages); the editor runs first when its item is not displayable here.
    AddResult AddElementByEditor(const DEVBOARD& definition);
    void DeleteGroup(int kind);
    /// "Create a graph": a new gauge of the type on item dataId (-1: none) through its editor.
    AddResult NewGauge(GaugeType type, int dataId);
    /// The scopes' history mode: every scope follows.
    int SetCursorLeader(bool history);
    [[nodiscard]] bool HistoryFlag() const { return m_history; }
    int RestartScopeTimeLabels();
    /// The main window moved: windows stay where they are and store their new relative places.
    void FollowFrameMove();
    /// The gauge menu of a window's right click.
    void RequestGaugeMenu(int index);

private:
    bool CreateGraphWindow(int index, const DEVBOARD& definition);
    [[nodiscard]] CCorvGaugeWindow* MakeWindow(int index, const DEVBOARD& definition);
    [[nodiscard]] int FreeSlot();
    int EndAllElements();
    [[nodiscard]] int VisibleFor() const;
    struct Switches {
        bool machine, dashboard, visible;
        std::array<bool, kGroupKindCount> groups;
    };
    [[nodiscard]] Switches CurrentSwitches() const;
    [[nodiscard]] static bool Visible(const CCorvGaugeWindow& window, const Switches& switches);
    /// The definitions about to open take their stored places as one block.
    void StartLayout(const std::vector<DEVBOARD>& definitions);
    /// Shows or hides the windows whose visibility differs between two sets of switches.
    void ApplySwitches(const Switches& before, const Switches& after);
    /// Opens up to `count` pending elements in element order; answers how many opened.
    int OpenPending(int count, int skipKind);
    void AfterOpened(int index);
    void RefreshTree() const;
    [[nodiscard]] bool PendingShowsItem(const DEVBOARD& definition, bool full) const;
    void OnItemFlagChanged(uint32_t dataId);

    CCorvMac& m_machine;
    BoardHost& m_host;
    uint32_t m_lastTick = 0;
    QPoint m_cascade;
    /// The stored places of the gauges being loaded, as one block relative to the main window;
    /// when their places are taken, the block moves by m_shift to where it fits as a whole.
    QRect m_layout;
    std::optional<QPoint> m_shift;
    bool m_blockPlaced = false;
    std::optional<QPoint> m_blockFit;  ///< StoredBlockFit, taken once for the load
    int m_visible;
    bool m_machineShown = true;
    bool m_dashboardShown = true;
    std::array<bool, kGroupKindCount> m_groupShown{true, true, true, true, true};
    bool m_history = false;
    bool m_ending = false;  ///< every element is being ended: the tree waits for the end
    std::array<std::vector<int>, kGroupKindCount> m_groups;
    std::vector<std::unique_ptr<BoardElement>> m_elements;
    /// Counts the ends of the whole board (reload, clear): what was edited for the board before
    /// one does not belong to it.
    uint32_t m_generation = 0;
};

/// The boards of all machines, as they were made.
[[nodiscard]] const std::vector<CCorvBoard*>& AllBoards();
/// The same boards in machine-slot order (boards of one slot as they were made).
[[nodiscard]] const std::vector<CCorvBoard*>& BoardsBySlot();
/// Whether the board still exists: after a modal step (editor, question), ticks may have removed
/// its machine. Compares the address only, so it may be asked of a board already destroyed.
[[nodiscard]] bool IsLiveBoard(const CCorvBoard* board);

/// The text of a gauge value: the window that recorded the identifier, over the boards in
/// machine-slot order, formats it; empty when none answers.
[[nodiscard]] std::string GetBoardGaugeValue(uint32_t identifier, float value, int channel);
/// The gauge library's value-text procedure of every board data set: GetBoardGaugeValue in a
/// shared buffer (valid until the next call), cut to the library's text size.
const char* BoardValueCallback(uint32_t identifier, float value, int channel);
