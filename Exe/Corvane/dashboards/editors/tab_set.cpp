/*
 * Keeps a row of numbered tabs and a count list in step with a number of entries that the owner
 * holds, and turns clicks into signals. Choosing a tab, a count or a menu entry only emits; no tab
 * is added or removed until the owner calls Show with the new count and current index. Show blocks
 * the tab bar's signals, so refreshing from inside a handler does not report a tab choice again.
 * Right clicks on the tab bar arrive through the event filter and end in OpenMenu, which emits the
 * insert and suppress requests.
 */
#include "dashboards/editors/tab_set.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "dashboards/editors/count_list.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
enum MenuCommand : int { kInsertBefore = 1, kInsertBehind = 2, kSuppress = 3 };
}  // namespace

TabSet::TabSet(const TabSetTexts& texts, int maximum, QWidget* parent)
    : QWidget(parent),
      m_texts(texts),
      m_maximum(maximum),
      m_tabs(new QTabBar(this)),
      m_counts(new CountList(1, maximum, this)),
      m_countLabel(new QLabel(LoadResString(texts.countLabel), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* countLine = new QHBoxLayout;
    countLine->addWidget(m_countLabel);
    countLine->addWidget(m_counts);
    countLine->addStretch(1);
    layout->addLayout(countLine);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDrawBase(true);
    layout->addWidget(m_tabs);
    m_tabs->installEventFilter(this);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        // QTabBar reports -1 when its last tab goes, which is no entry to choose.
        if (index >= 0) emit CurrentChosen(index);
    });
    connect(m_counts, &CountList::Chosen, this, &TabSet::CountChosen);
}

void TabSet::Show(int count, int current) {
    const QSignalBlocker block(m_tabs);
    while (m_tabs->count() > count) m_tabs->removeTab(m_tabs->count() - 1);
    // Tabs come and go only at the end, so the labels stay 1 to count without relabelling: going
    // from 3 to 5 adds "4" and "5".
    while (m_tabs->count() < count) {
        const int n = m_tabs->count() + 1;
        m_tabs->addTab(LoadResString(m_texts.tabWord) + QLatin1Char(' ') + QString::number(n));
    }
    m_tabs->setCurrentIndex(current);
    m_counts->Select(count);
}

int TabSet::Current() const {
    return m_tabs->currentIndex();
}

void TabSet::OpenMenu(int tab) {
    const int count = m_tabs->count();
    if (tab < 0 || tab >= count) return;
    std::vector<MenuChoice> entries;
    if (count < m_maximum) {
        entries.push_back({kInsertBefore, LoadResString(m_texts.insertBefore)});
        entries.push_back({kInsertBehind, LoadResString(m_texts.insertBehind)});
    }
    // The last entry cannot be suppressed, and a full set offers no insertion; with a maximum of 1
    // nothing is left and no menu opens.
    if (count > 1) entries.push_back({kSuppress, LoadResString(m_texts.suppress)});
    if (entries.empty()) return;
    const int chosen = GetPrompts().Menu(entries);
    // Only a command that was really offered is acted on, so any other answer of the prompt emits
    // nothing.
    const bool offered = std::any_of(entries.begin(), entries.end(),
                                     [chosen](const MenuChoice& e) { return e.command == chosen; });
    if (!offered) return;
    switch (chosen) {
        case kInsertBefore:
            emit InsertChosen(tab);
            break;
        case kInsertBehind:
            // Behind tab 2 means position 3; behind the last tab the position equals the count, an
            // append.
            emit InsertChosen(tab + 1);
            break;
        case kSuppress:
            emit SuppressChosen(tab);
            break;
        default:
            break;
    }
}

bool TabSet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tabs && event->type() == QEvent::ContextMenu) {
        OpenMenu(m_tabs->tabAt(static_cast<QContextMenuEvent*>(event)->pos()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
