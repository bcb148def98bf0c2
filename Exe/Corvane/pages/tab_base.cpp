// The tab view's base: the rows of page tabs, their page windows and the four hooks.
#include "pages/tab_base.h"

#include "pages/page_window.h"
#include "pages/plain_text.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kMargin = 4;
constexpr int kBandGap = 3;
constexpr int kBottomGap = 7;
/// Between two buttons of a row, and above each row.
constexpr int kButtonGap = 3;
constexpr int kRowGap = 3;
/// Around a caption inside its button.
constexpr int kPadX = 10;
constexpr int kPadY = 4;
/// How much darker the current tab's button is than the others.
constexpr int kPressedShade = 125;
}  // namespace

// ---------------------------------------------------------------- the page tabs

PageTabs::PageTabs(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int PageTabs::AddTab(const QString& caption, const QString& tip) {
    m_tabs.push_back({caption, tip});
    Reflow();
    updateGeometry();
    const int index = Count() - 1;
    if (m_current < 0) SetCurrent(index);
    return index;
}

void PageTabs::RemoveTab(int index) {
    if (index < 0 || index >= Count()) return;
    m_tabs.erase(m_tabs.begin() + index);
    Reflow();
    updateGeometry();
    if (index == m_current) {
        m_current = -1;
        emit CurrentChanged(-1);
    } else if (index < m_current) {
        --m_current;
    }
}

void PageTabs::SetCurrent(int index) {
    if (index < -1 || index >= Count() || index == m_current) return;
    m_current = index;
    update();
    emit CurrentChanged(index);
}

QString PageTabs::Caption(int index) const {
    return index >= 0 && index < Count() ? m_tabs[static_cast<size_t>(index)].caption : QString();
}

QString PageTabs::Tip(int index) const {
    return index >= 0 && index < Count() ? m_tabs[static_cast<size_t>(index)].tip : QString();
}

QRect PageTabs::TabRect(int index) const {
    return index >= 0 && index < static_cast<int>(m_rects.size()) ? m_rects[static_cast<size_t>(index)]
                                                                  : QRect();
}

int PageTabs::TabAt(QPoint point) const {
    const auto hit =
        std::find_if(m_rects.begin(), m_rects.end(), [point](const QRect& r) { return r.contains(point); });
    return hit == m_rects.end() ? -1 : static_cast<int>(hit - m_rects.begin());
}

int PageTabs::BandHeight(int width) const {
    return FlowAt(width).rows * (ButtonHeight() + kRowGap);
}

QSize PageTabs::sizeHint() const {
    int width = 2 * kMargin;
    for (const Tab& tab : m_tabs) width += ButtonWidth(tab) + kButtonGap;
    return {width, BandHeight(width)};
}

int PageTabs::ButtonHeight() const {
    return fontMetrics().height() + 2 * kPadY;
}

int PageTabs::ButtonWidth(const Tab& tab) const {
    // Rounded up: a caption a fraction of a pixel wider than its button would be elided.
    return static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(tab.caption))) + 2 * kPadX;
}

PageTabs::Flow PageTabs::FlowAt(int width) const {
    Flow flow;
    if (m_tabs.empty()) return flow;
    const int room = std::max(1, width - 2 * kMargin);
    // Rows of tab indexes first, each button as wide as its caption (never wider than a row).
    std::vector<std::vector<int>> rows(1);
    std::vector<int> widths;
    int used = 0;
    for (const Tab& tab : m_tabs) {
        const int w = std::min(ButtonWidth(tab), room);
        const int needed = rows.back().empty() ? w : used + kButtonGap + w;
        if (needed > room) {
            rows.emplace_back();
            used = w;
        } else {
            used = needed;
        }
        rows.back().push_back(static_cast<int>(widths.size()));
        widths.push_back(w);
    }
    // Wrapped, every row reaches the right edge: the room left is shared out over its buttons.
    const int height = ButtonHeight();
    flow.rects.resize(m_tabs.size());
    flow.rows = static_cast<int>(rows.size());
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::vector<int>& tabs = rows[row];
        int spare = 0;
        if (rows.size() > 1) {
            int taken = kButtonGap * static_cast<int>(tabs.size() - 1);
            for (const int tab : tabs) taken += widths[static_cast<size_t>(tab)];
            spare = std::max(0, room - taken);
        }
        const int count = static_cast<int>(tabs.size());
        const int y = kRowGap + static_cast<int>(row) * (height + kRowGap);
        int x = kMargin;
        for (int i = 0; i < count; ++i) {
            const int tab = tabs[static_cast<size_t>(i)];
            const int w = widths[static_cast<size_t>(tab)] + spare / count + (i < spare % count ? 1 : 0);
            flow.rects[static_cast<size_t>(tab)] = QRect(x, y, w, height);
            x += w + kButtonGap;
        }
    }
    return flow;
}

void PageTabs::Reflow() {
    Flow flow = FlowAt(width());
    m_rects = std::move(flow.rects);
    m_rows = flow.rows;
    // The buttons may have moved under a mouse that stayed where it was.
    if (m_hot >= 0) SetHot(underMouse() ? TabAt(mapFromGlobal(QCursor::pos())) : -1);
    update();
}

void PageTabs::SetHot(int index) {
    if (index == m_hot) return;
    update(TabRect(m_hot));
    m_hot = index;
    update(TabRect(m_hot));
}

bool PageTabs::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = TabAt(help->pos());
        if (index >= 0 && !Tip(index).isEmpty()) {
            QToolTip::showText(help->globalPos(), Tip(index), this, TabRect(index));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void PageTabs::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    for (int index = 0; index < Count(); ++index) {
        const bool current = index == m_current;
        QStyleOptionButton option;
        option.initFrom(this);
        if (current) {
            option.palette.setColor(QPalette::Button,
                                    palette().color(QPalette::Button).darker(kPressedShade));
        }
        option.rect = m_rects[static_cast<size_t>(index)];
        // Only a row narrower than the caption (a very narrow view) shortens it. The style takes an
        // ampersand for a shortcut mark: doubled, it is drawn as it stands.
        option.text = fontMetrics()
                          .elidedText(Caption(index), Qt::ElideRight, option.rect.width() - 2 * kPadX)
                          .replace(u'&', QLatin1String("&&"));
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        option.state |= current ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
        if (index == m_hot) {
            // The style's own hover shade is faint; the caption takes the highlight colour too.
            option.state |= QStyle::State_MouseOver;
            if (!current) option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::Highlight));
        }
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    }
}

void PageTabs::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Reflow();
}

void PageTabs::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        Reflow();
        updateGeometry();
    }
}

void PageTabs::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int index = TabAt(event->position().toPoint());
        if (index >= 0) SetCurrent(index);
    }
    event->accept();
}

void PageTabs::mouseMoveEvent(QMouseEvent* event) {
    SetHot(TabAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void PageTabs::leaveEvent(QEvent* event) {
    SetHot(-1);
    QWidget::leaveEvent(event);
}

void PageTabs::contextMenuEvent(QContextMenuEvent* event) {
    const int index = TabAt(event->pos());
    if (index >= 0) emit ContextMenuRequested(index, event->globalPos());
    event->accept();
}

// ---------------------------------------------------------------- the view over them

CCorvTab::CCorvTab(QWidget* parent) : QWidget(parent) {
    m_tabBar = new PageTabs(this);
    m_tabBar->setObjectName(QStringLiteral("PageTabs"));
    m_tabBar->hide();
    connect(m_tabBar, &PageTabs::CurrentChanged, this, &CCorvTab::OnCurrentChanged);
    connect(m_tabBar, &PageTabs::ContextMenuRequested, this,
            [this](int index, QPoint screen) { OnTabContextMenu(index, screen); });
}

CCorvTab::~CCorvTab() {
    // The hooks of the derived view have gone with it; only the windows are left to free.
    m_quiet = true;
}

int CCorvTab::TabCount() const {
    return m_tabBar->Count();
}

int CCorvTab::CurrentTab() const {
    return m_tabBar->Current();
}

int CCorvTab::AddTab(int templateId, const QString& title) {
    if (templateId != kNoWindow && templateId != kPageTemplate) return -1;
    CCorvDialog* window = templateId == kNoWindow ? nullptr : new CCorvDialog(this);
    if (window != nullptr) window->hide();
    m_quiet = true;
    const int index = m_tabBar->AddTab(title, PlainTip(title));
    m_quiet = false;
    m_windows.push_back(window);
    m_data.push_back(0);
    m_tabBar->show();
    if (m_shown < 0) m_shown = m_tabBar->Current();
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
        m_tabBar->SetCurrent(index + 1 < TabCount() ? index + 1 : TabCount() - 2);
    }
    m_tabBar->RemoveTab(index);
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
    m_tabBar->SetCurrent(index);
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
    return m_tabBar->Caption(index);
}

void CCorvTab::SetTopOffset(int pixels) {
    m_topOffset = std::max(0, pixels);
    PlaceCurrentWindow();
}

int CCorvTab::BandHeight() const {
    return m_tabBar->isHidden() ? 0 : m_tabBar->BandHeight(width());
}

QRect CCorvTab::PageRect() const {
    const int band = BandHeight();
    const int x = kMargin;
    const int y = band + kBandGap;
    const int w = width() - 2 * kMargin;
    const int h = height() - band - kBottomGap;
    return {x, y + m_topOffset, std::max(0, w), std::max(0, h - m_topOffset)};
}

void CCorvTab::PlaceCurrentWindow() {
    m_tabBar->setGeometry(0, 0, width(), BandHeight());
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
    // The pane under the buttons: one line around it, in the gap between the last row and the page.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    const int top = BandHeight() + kBandGap / 2;
    painter.drawRect(QRect(0, top, width() - 1, height() - 1 - top));
}
