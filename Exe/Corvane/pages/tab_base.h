#pragma once
/// CCorvTab: a view over a set of page tabs that gives every tab a page window of its own (or none)
/// and a 32-bit tab datum, places the current tab's window under the tabs and calls four hooks as
/// tabs are added, entered, left and removed. The hooks do nothing here; the tab view fills them.
///
/// Selecting a tab from code (SelectTab) calls no hook; the user's selection calls "left" for the
/// old tab and "entered" for the new one. The page windows are owned here (Qt parent).
/// UI thread only.

#include <QWidget>
#include <vector>

class CCorvDialog;

/// The page tabs: push buttons in as many rows as the width needs, every one whole and in view;
/// nothing scrolls. Once they wrap, each row shares out the width it has left over, so that all
/// rows reach the right edge. Rows stay in tab order whichever tab is current. The current tab is
/// drawn pressed (a shade darker, since most styles press a button only faintly), the one under
/// the mouse highlighted, and each shows its tip. Every caption is in the view's tab font.
/// A press of the left button selects; a right click asks for the tab's menu. Never takes focus:
/// the view's keys step through the tabs.
class PageTabs final : public QWidget {
    Q_OBJECT
public:
    explicit PageTabs(QWidget* parent);

    /// Appends a tab; the first one becomes current. Answers its index.
    int AddTab(const QString& caption, const QString& tip);
    /// Any current tab stays current; removing the current one leaves none (the caller picks
    /// another first when it wants one).
    void RemoveTab(int index);
    /// -1 for none; out-of-range indexes are ignored.
    void SetCurrent(int index);
    [[nodiscard]] int Current() const { return m_current; }
    [[nodiscard]] int Count() const { return static_cast<int>(m_tabs.size()); }
    /// Empty beyond the tabs.
    [[nodiscard]] QString Caption(int index) const;
    [[nodiscard]] QString Tip(int index) const;
    /// The tab's button in this widget's coordinates, empty beyond the tabs.
    [[nodiscard]] QRect TabRect(int index) const;
    /// -1 where no tab is.
    [[nodiscard]] int TabAt(QPoint point) const;
    /// The tab under the mouse, or -1.
    [[nodiscard]] int HotTab() const { return m_hot; }
    [[nodiscard]] int RowCount() const { return m_rows; }
    /// The band the rows take at a width: rows × (button height + gap), 0 without tabs.
    [[nodiscard]] int BandHeight(int width) const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return BandHeight(width); }
    [[nodiscard]] QSize sizeHint() const override;

signals:
    /// Another tab became current (or none), from code or by the user; not for a current tab
    /// whose index moves because a tab before it went.
    void CurrentChanged(int index);
    void ContextMenuRequested(int index, QPoint screen);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Tab {
        QString caption;
        QString tip;
    };
    struct Flow {
        std::vector<QRect> rects;
        int rows = 0;
    };

    [[nodiscard]] int ButtonHeight() const;
    [[nodiscard]] int ButtonWidth(const Tab& tab) const;
    /// Where every button goes at a width.
    [[nodiscard]] Flow FlowAt(int width) const;
    void Reflow();
    void SetHot(int index);

    std::vector<Tab> m_tabs;
    std::vector<QRect> m_rects;
    int m_rows = 0;
    int m_current = -1;
    int m_hot = -1;
};

class CCorvTab : public QWidget {
    Q_OBJECT
public:
    /// The template of a page window; 0 makes a tab without a window.
    static constexpr int kPageTemplate = 101;
    static constexpr int kNoWindow = 0;

    explicit CCorvTab(QWidget* parent);
    ~CCorvTab() override;

    /// Appends a tab; answers its index, or -1 (nothing added) for an unknown template.
    int AddTab(int templateId, const QString& title);
    void RemoveTab(int index);
    void SelectTab(int index);
    [[nodiscard]] int TabCount() const;
    [[nodiscard]] int CurrentTab() const;
    /// -1 or null beyond the tabs.
    [[nodiscard]] int GetTabData(int index) const;
    [[nodiscard]] CCorvDialog* GetPageWindow(int index) const;
    [[nodiscard]] QString TabTitle(int index) const;
    /// Pixels kept free above the page window (negative counts as 0).
    void SetTopOffset(int pixels);
    [[nodiscard]] int TopOffset() const { return m_topOffset; }
    /// Where the current page window goes: under the tabs, inside the margins, below the offset.
    [[nodiscard]] QRect PageRect() const;
    [[nodiscard]] PageTabs* TabBar() const { return m_tabBar; }

protected:
    virtual void OnTabAdded(int /*index*/, int /*data*/) {}
    virtual void OnTabEntered(int /*index*/, int /*data*/) {}
    virtual void OnTabLeft(int /*index*/, int /*data*/) {}
    virtual void OnTabRemoving(int /*index*/, int /*data*/) {}
    /// A right click on a tab.
    virtual void OnTabContextMenu(int /*index*/, QPoint /*screen*/) {}

    /// Puts the current window in its place and shows it.
    void PlaceCurrentWindow();
    /// Removes every tab, last first, each with its removal hook.
    void RemoveAllTabs();
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnCurrentChanged(int index);
    /// The height the rows of tabs take over the view's width (0 without tabs).
    [[nodiscard]] int BandHeight() const;

    PageTabs* m_tabBar = nullptr;
    std::vector<CCorvDialog*> m_windows;
    std::vector<int> m_data;
    int m_topOffset = 0;
    int m_shown = -1;      ///< the tab whose window shows
    bool m_quiet = false;  ///< selections from code call no hook
};
