// The tab view's base: tabs, their page windows and the four hooks.
#include "pages/tab_base.h"

#include "pages/page_window.h"
#include "pages/plain_text.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace {
constexpr int kMargin = 4;
constexpr int kBandGap = 3;
constexpr int kBottomGap = 7;

/// The bar of page tabs. Scrolled, it may leave a tab partly out of view or under the scroll
/// buttons (its scroll buttons move the current tab too): that tab is drawn without its caption,
/// so no caption shows cut ("verview") and the bare tab still says that more tabs lie that way.
/// Only a current tab wider than the bar's view keeps its caption, which no scrolling shows whole.
class PageTabBar final : public QTabBar {
public:
    using QTabBar::QTabBar;
    std::function<void(int, QPoint)> onContextMenu;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        const int index = tabAt(event->pos());
        if (index >= 0 && onContextMenu) onContextMenu(index, event->globalPos());
        event->accept();
    }

    void paintEvent(QPaintEvent* event) override {
        m_painting = true;
        QTabBar::paintEvent(event);
        m_painting = false;
    }

    // The bar also measures its tabs through this; only the painted caption goes.
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override {
        QTabBar::initStyleOption(option, tabIndex);
        if (!m_painting || InView(option->rect)) return;
        if (tabIndex != currentIndex() || option->rect.width() <= ViewWidth()) option->text.clear();
    }

private:
    [[nodiscard]] QList<QToolButton*> ShownButtons() const {
        QList<QToolButton*> buttons = findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
        buttons.removeIf([](const QToolButton* button) { return !button->isVisible(); });
        return buttons;
    }

    [[nodiscard]] bool InView(const QRect& tab) const {
        if (!rect().contains(tab)) return false;
        const auto buttons = ShownButtons();
        return std::none_of(buttons.begin(), buttons.end(),
                            [&tab](const QToolButton* button) { return button->geometry().intersects(tab); });
    }

    /// The width the scroll buttons leave for the tabs.
    [[nodiscard]] int ViewWidth() const {
        int view = width();
        for (const QToolButton* button : ShownButtons()) view -= button->width();
        return view;
    }

    bool m_painting = false;
};
}  // namespace

CCorvTab::CCorvTab(QWidget* parent) : QWidget(parent) {
    auto* bar = new PageTabBar(this);
    bar->onContextMenu = [this](int index, QPoint screen) { OnTabContextMenu(index, screen); };
    m_tabBar = bar;
    m_tabBar->setObjectName(QStringLiteral("PageTabs"));
    m_tabBar->setExpanding(false);
    m_tabBar->setUsesScrollButtons(true);
    m_tabBar->setElideMode(Qt::ElideNone);
    m_tabBar->setFocusPolicy(Qt::NoFocus);
    m_tabBar->setDrawBase(false);
    m_tabBar->hide();
    connect(m_tabBar, &QTabBar::currentChanged, this, &CCorvTab::OnCurrentChanged);
}

CCorvTab::~CCorvTab() {
    // The hooks of the derived view have gone with it; only the windows are left to free.
    m_quiet = true;
}

int CCorvTab::TabCount() const {
    return m_tabBar->count();
}

int CCorvTab::CurrentTab() const {
    return m_tabBar->currentIndex();
}

int CCorvTab::AddTab(int templateId, const QString& title) {
    if (templateId != kNoWindow && templateId != kPageTemplate) return -1;
    CCorvDialog* window = templateId == kNoWindow ? nullptr : new CCorvDialog(this);
    if (window != nullptr) window->hide();
    m_quiet = true;
    const int index = m_tabBar->addTab(title);
    m_quiet = false;
    m_tabBar->setTabToolTip(index, PlainTip(title));
    m_windows.push_back(window);
    m_data.push_back(0);
    m_tabBar->show();
    if (m_shown < 0) m_shown = m_tabBar->currentIndex();
    OnTabAdded(index, 0);
    PlaceCurrentWindow();
    update();
    return index;
}

void CCorvTab::RemoveTab(int index) {
    if (index < 0 || index >= TabCount()) return;
    OnTabRemoving(index, m_data[static_cast<size_t>(index)]);
    m_quiet = true;
    if (TabCount() > 1 && index == CurrentTab()) {
        m_tabBar->setCurrentIndex(index + 1 < TabCount() ? index + 1 : TabCount() - 2);
    }
    m_tabBar->removeTab(index);
    m_quiet = false;
    delete m_windows[static_cast<size_t>(index)];
    m_windows.erase(m_windows.begin() + index);
    m_data.erase(m_data.begin() + index);
    m_shown = -1;
    if (TabCount() == 0) m_tabBar->hide();
    PlaceCurrentWindow();
    update();
}

void CCorvTab::RemoveAllTabs() {
    while (TabCount() > 0) RemoveTab(TabCount() - 1);
}

void CCorvTab::SelectTab(int index) {
    if (index < 0 || index >= TabCount()) return;
    m_quiet = true;
    m_tabBar->setCurrentIndex(index);
    m_quiet = false;
    PlaceCurrentWindow();
}

int CCorvTab::GetTabData(int index) const {
    return index >= 0 && index < TabCount() ? m_data[static_cast<size_t>(index)] : -1;
}

CCorvDialog* CCorvTab::GetPageWindow(int index) const {
    return index >= 0 && index < TabCount() ? m_windows[static_cast<size_t>(index)] : nullptr;
}

QString CCorvTab::TabTitle(int index) const {
    return m_tabBar->tabText(index);
}

void CCorvTab::SetTopOffset(int pixels) {
    m_topOffset = std::max(0, pixels);
    PlaceCurrentWindow();
}

QRect CCorvTab::PageRect() const {
    const int band = m_tabBar->isHidden() ? 0 : m_tabBar->sizeHint().height();
    const int x = kMargin;
    const int y = band + kBandGap;
    const int w = width() - 2 * kMargin;
    const int h = height() - band - kBottomGap;
    return {x, y + m_topOffset, std::max(0, w), std::max(0, h - m_topOffset)};
}

void CCorvTab::PlaceCurrentWindow() {
    m_tabBar->setGeometry(0, 0, width(), m_tabBar->sizeHint().height());
    const int current = CurrentTab();
    if (m_shown >= 0 && m_shown != current) {
        if (CCorvDialog* old = GetPageWindow(m_shown)) old->hide();
    }
    m_shown = current;
    CCorvDialog* window = GetPageWindow(current);
    if (window == nullptr) return;
    window->setGeometry(PageRect());
    window->show();
}

void CCorvTab::OnCurrentChanged(int index) {
    if (m_quiet) return;
    if (m_shown >= 0 && m_shown < TabCount() && m_shown != index) {
        OnTabLeft(m_shown, m_data[static_cast<size_t>(m_shown)]);
        if (CCorvDialog* old = GetPageWindow(m_shown)) old->hide();
    }
    PlaceCurrentWindow();
    if (index >= 0) OnTabEntered(index, m_data[static_cast<size_t>(index)]);
}

void CCorvTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceCurrentWindow();
}

void CCorvTab::paintEvent(QPaintEvent* /*event*/) {
    if (TabCount() == 0) return;
    // The pane under the tabs: one line around it, joining the tab bar.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    const int band = m_tabBar->sizeHint().height();
    painter.drawRect(QRect(0, band - 1, width() - 1, height() - band));
}
