// The status bar's lock-key panes.
#include "shell/lock_indicators.h"

#include "Platform/StringTable.h"
#include "shell/shell_texts.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>

namespace {
struct Indicator {
    int textId;
    bool LockKeys::*locked;
};
constexpr Indicator kIndicators[] = {
    {ShellText::IndicatorCaps, &LockKeys::caps},
    {ShellText::IndicatorNum, &LockKeys::num},
    {ShellText::IndicatorScroll, &LockKeys::scroll},
};
// Room on either side of a pane's text.
constexpr int kPaneMargin = 6;
}  // namespace

LockIndicators::LockIndicators(QStatusBar& bar, Source source) : QObject(&bar), m_source(std::move(source)) {
    for (size_t i = 0; i < m_panes.size(); ++i) {
        const QString text = LoadResString(kIndicators[i].textId);
        auto* pane = new QLabel(&bar);
        pane->setAlignment(Qt::AlignCenter);
        // A blank pane keeps the width of its text, so that the others do not move.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + 2 * kPaneMargin);
        bar.addPermanentWidget(pane);
        m_panes[i] = pane;
    }
    Refresh();
    if (qApp != nullptr) qApp->installEventFilter(this);
}

void LockIndicators::Refresh() {
    const std::optional<LockKeys> keys = m_source ? m_source() : std::nullopt;
    if (m_hasShown && keys == m_shown) return;
    m_shown = keys;
    m_hasShown = true;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        m_panes[i]->setVisible(keys.has_value());
        const bool locked = keys && (*keys).*kIndicators[i].locked;
        m_panes[i]->setText(locked ? LoadResString(kIndicators[i].textId) : QString());
    }
}

bool LockIndicators::eventFilter(QObject* watched, QEvent* event) {
    // The lock state can change with any key, here or in another program while this one was
    // in the background.
    // A key event is read once, as it reaches the program's window, not again at each widget it
    // passes on its way to the one that takes it.
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if ((key && watched->isWindowType()) || type == QEvent::ApplicationActivate) Refresh();
    return QObject::eventFilter(watched, event);
}
