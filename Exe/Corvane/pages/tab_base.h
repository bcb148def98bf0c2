#pragma once
/// CCorvTab: a view over a tab bar that gives every tab a page window of its own (or none) and a
/// 32-bit tab datum, places the current tab's window under the bar and calls four hooks as tabs
/// are added, entered, left and removed. The hooks do nothing here; the tab view fills them.
///
/// Selecting a tab from code (SelectTab) calls no hook; the user's selection calls "left" for the
/// old tab and "entered" for the new one. The page windows are owned here (Qt parent).
/// UI thread only.

#include <QWidget>
#include <vector>

class CCorvDialog;
class QTabBar;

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
    /// Where the current page window goes: under the bar, inside the margins, below the offset.
    [[nodiscard]] QRect PageRect() const;
    [[nodiscard]] QTabBar* TabBar() const { return m_tabBar; }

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

    QTabBar* m_tabBar = nullptr;
    std::vector<CCorvDialog*> m_windows;
    std::vector<int> m_data;
    int m_topOffset = 0;
    int m_shown = -1;      ///< the tab whose window shows
    bool m_quiet = false;  ///< selections from code call no hook
};
