#pragma once
/// CCorvView: the right pane of the main window, a tab view in which every open data page of a
/// machine is one tab titled "function::page". Above the current page sit the title bar (the
/// machine's name) and the state bar (its state); without a page the pane shows the logo.
///
/// The machines open, close and activate pages and the data items push every change of a value,
/// cells, status, title, comment or map range in here; the view rewrites only the list rows and
/// cells concerned, and lays the page out again only when a list appears, goes or changes its
/// measured size. The view keeps no machine pointers: a tab knows its page by key (slot << 16 |
/// page id), a list its descriptor by control index, and everything is looked up at each use.
/// The keys of the page (page_keys.h) are caught here before any other handling.
///
/// Owned by the shell's views (Qt parent). UI thread only.

#include "dataitems/data_item.h"
#include "pages/control_id_pool.h"
#include "pages/list_host.h"
#include "pages/on_screen_watch.h"
#include "pages/page_style.h"
#include "pages/tab_base.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class CCorvDialog;
class CCorvDlgDlg;
class CCorvMac;
class CCorvStaDialog;
class CCorvSupPag;
class CDatListCtrl;
class CPictureCtrl;
class PagesHost;
class QLabel;

class CCorvView final : public CCorvTab, public ListHost {
    Q_OBJECT
public:
    static constexpr const char* kLogoFile = "Corvane.logo";

    CCorvView(PagesHost& host, const QColor& modificationCursor, const QColor& engineCursor, QWidget* parent);
    ~CCorvView() override;

    [[nodiscard]] static uint32_t PageKey(int slot, int pageId) {
        return (static_cast<uint32_t>(slot) << 16) | (static_cast<uint32_t>(pageId) & 0xFFFFu);
    }

    // ListHost
    [[nodiscard]] const PageStyle& Style() const override { return m_style; }
    [[nodiscard]] ControlIdPool& ControlIds() override { return m_ids; }
    void PostCellClick(int controlIndex, int cell) override;
    void RightClick(int controlIndex, int position, int cell, QPoint screen,
                    Qt::KeyboardModifiers held) override;
    [[nodiscard]] QWidget* KeyboardTarget() override { return this; }

    // Pages.
    /// Opens a page as a new tab; 1, also when it is open already (nothing changes then), 0 for a
    /// page the machine does not have (nothing changes either).
    int OpenPage(int slot, int pageId);
    int ClosePage(int slot, int pageId);
    void CloseMachinePages(int slot);
    void ActivatePage(int slot, int pageId);
    void NextTab();
    void PreviousTab();
    /// Places the current page's lists one under the other; redraw repaints them whole.
    /// Lays out the page when it is the current one.
    void LayoutPage(int slot, int pageId);
    void LayoutCurrentPage(bool redraw);
    /// The tab of a page, or -1.
    [[nodiscard]] int FindTab(int slot, int pageId) const;
    [[nodiscard]] uint32_t PageKeyOf(int tab) const;

    // Captions and colours.
    void UpdatePageCaption(int slot, int pageId);
    void UpdateStateCaption(int slot, int pageId);
    /// The frame's activation: the title bar takes the active or inactive caption colours.
    void SetCaptionActive(bool active);
    /// The modification cursor colour of the selections; the page is repainted.
    void SetCursorColour(const QColor& colour);
    /// The engine cursor colour of the marked ranges; the page is repainted.
    void SetEngineCursorColour(const QColor& colour);
    [[nodiscard]] CCorvStaDialog& Bars() const { return *m_bars; }
    [[nodiscard]] QWidget& Logo() const;

    // What the machines and items push in. Each does nothing while the page has no tab. The
    // values, cells and scale values of a page behind another tab are written when it comes back.
    /// The shown items or a descriptor's enabled flag changed: rows and lists follow.
    void RefreshPage(int slot, int pageId);
    void RefreshItemValue(int slot, int pageId, uint32_t itemId);
    void RefreshItemCells(int slot, int pageId, uint32_t itemId);
    void ShowItemStatusText(int slot, int pageId, uint32_t itemId);
    void ShowItemTitle(int slot, int pageId, uint32_t itemId, const QString& text);
    void ShowItemComment(int slot, int pageId, uint32_t itemId, const QString& text);
    void SetMapSelection(int slot, int pageId, uint32_t itemId, const CellRange& range);
    void SetMapMarkedRange(int slot, int pageId, uint32_t itemId, const CellRange& range);
    void UpdateMapLineScale(int slot, int pageId, uint32_t itemId);
    void UpdateMapColumnScale(int slot, int pageId, uint32_t itemId);
    void RefreshMapLineScaleValues(int slot, int pageId, uint32_t itemId);
    void RefreshMapColumnScaleValues(int slot, int pageId, uint32_t itemId);

    /// UM_VIEW_NOTIFY: a left click on a cell of the current page's list; cell = line << 16 | column,
    /// each half signed. Answers 0.
    int OnListCellClicked(int controlIndex, int cell);

    /// Runs a page command (page_keys.h); false when it is no page command.
    bool RunCommand(int command);
    /// The help of the current field: its item's help text, else its list's.
    [[nodiscard]] QString CurrentHelpText() const;
    /// The list of a control of the current page; null for none.
    [[nodiscard]] CDatListCtrl* CurrentList(int controlIndex) const;

    /// The modifier texts and the triple dialog's mode, kept between openings.
    struct Modifiers {
        QString factorText = QStringLiteral("1.0000");
        QString offsetText = QStringLiteral("+0.00");
        int mode = 0;  ///< 0 multiplication, 1 addition
    };
    [[nodiscard]] Modifiers& ModifierState() { return m_modifiers; }

protected:
    void OnTabAdded(int index, int data) override;
    void OnTabEntered(int index, int data) override;
    void OnTabLeft(int index, int data) override;
    void OnTabRemoving(int index, int data) override;
    void OnTabContextMenu(int index, QPoint screen) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// A page that has a tab, with its machine and supervision object, looked up now.
    struct Page {
        int tab = -1;
        CCorvDialog* window = nullptr;
        int slot = -1;
        int pageId = -1;
        CCorvMac* machine = nullptr;
        CCorvSupPag* page = nullptr;
    };
    [[nodiscard]] std::optional<Page> PageOfTab(int tab) const;
    [[nodiscard]] std::optional<Page> FindPage(int slot, int pageId) const;
    [[nodiscard]] std::optional<Page> CurrentPage() const;
    [[nodiscard]] CCorvDlgDlg* Descriptor(const Page& page, int controlIndex) const;
    [[nodiscard]] int ControlCount(const Page& page) const;

    // Building and refreshing (page_filling.cpp).
    void BuildControl(const Page& page, int controlIndex);
    void DestroyControl(const Page& page, int controlIndex);
    void FillGrid(const Page& page, CDatListCtrl& list, CCorvDatDat& item, int kind);
    void FillGridCells(CDatListCtrl& list, CCorvDatDat& item, int kind, bool update);
    void RefreshGridValue(const Page& page, CDatListCtrl& list, CCorvDatDat& item, int kind);
    [[nodiscard]] QString StatusTextOf(const CCorvDatDat& item) const;
    void SetRowOf(CDatListCtrl& list, int position, CCorvDatDat& item);
    /// The item's value in one list: its row of a variable list, or the whole grid.
    void ShowValueIn(const Page& page, CDatListCtrl& list, int kind, int position, CCorvDatDat& item);
    /// A map grid's scale cells and, in its header, the axis variable's value.
    void ShowScaleValuesIn(const Page& page, CDatListCtrl& list, CCorvDatDat& item, bool lineScale);
    /// True, and the page marked, when the page is behind another tab or the window is off the
    /// screen (minimised or unmapped).
    [[nodiscard]] bool DeferredWhilePageHidden(int slot, int pageId) const;
    /// A marked page that comes to the front writes every value, cells and scale value anew.
    void ShowStaleValuesOf(const Page& page);
    /// Calls fn(list, kind, position) for every list of the page that shows the item.
    template <typename Fn>
    void ForEachListShowing(const Page& page, uint32_t itemId, Fn&& fn);
    /// Lays the page out when a list appeared, went or changed its measured size.
    void LayoutIfShapeChanged(const Page& page);
    /// The height the layout gives a list: all of it, or its first line when reduced.
    [[nodiscard]] static int PlacedHeight(const CDatListCtrl& list, const CCorvDlgDlg& dialog);
    /// The current control's list shows the current item or range.
    void ShowCurrent(const Page& page, int controlIndex);
    void DropSelection(const Page& page, int controlIndex);
    /// Every list shows whether it is the current control, and the current one its item or range.
    void ShowCurrentControl(const Page& page);
    /// The page's current control and item, revalidated where its level allows.
    void RevalidateCurrent(const Page& page);

    // Commands (page_commands.cpp).
    void NextField(bool forward);
    void MoveSelection(int command);
    void Step(bool multiplicative, int level);
    void ModifierDialog(bool factor);
    void TripleDialog(const Page& page, int controlIndex);
    void SwitchTracking();
    void GoToCursor();
    void Reinitialize();
    void ShowHelp();
    /// The item a value command acts on: the current item of a variable list, item 0 of a grid.
    [[nodiscard]] std::optional<uint32_t> EditedItem(const Page& page, int controlIndex, bool gridsToo) const;
    [[nodiscard]] int CurrentControl(const Page& page) const;
    /// Makes a control current as the page's rules allow; answers the control now current.
    int SelectPageControl(const Page& page, int controlIndex);

    void PlaceBars();
    void ShowLogo(bool shown);
    void WriteBars(const Page& page, bool active);

    PagesHost& m_host;
    PageStyle m_style;
    ControlIdPool m_ids;
    std::vector<uint32_t> m_pageKeys;
    CCorvStaDialog* m_bars = nullptr;
    CPictureCtrl* m_logo = nullptr;
    QLabel* m_hint = nullptr;
    Modifiers m_modifiers;
    bool m_captionActive = true;
    /// The current page catches up with the values that waited while the window was off screen.
    OnScreenWatch m_onScreen{[this] {
        if (const std::optional<Page> page = CurrentPage()) ShowStaleValuesOf(*page);
    }};
};
