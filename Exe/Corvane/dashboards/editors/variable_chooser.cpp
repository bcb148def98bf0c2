#include "dashboards/editors/variable_chooser.h"

#include "Platform/StringTable.h"
#include "dashboards/editors/editor_items.h"
#include "dashboards/editors/editor_texts.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <algorithm>

VariableChooser::VariableChooser(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, &QComboBox::activated, this, &VariableChooser::Choose);
}

void VariableChooser::Fill(const CCorvBoard& board, int language, const std::vector<uint32_t>& selectable,
                           int itemId, bool allowed) {
    const QSignalBlocker block(this);
    clear();
    m_itemId = itemId;
    if (!allowed) {
        m_selectable.clear();
        m_hasNoData = false;
        addItem(ItemTitle(board, itemId, language));
        m_remembered = 0;
        setCurrentIndex(0);
        setEnabled(false);
        return;
    }
    setEnabled(true);
    m_selectable = selectable;
    m_hasNoData = itemId < 0;
    if (m_hasNoData) addItem(LoadResString(EditorText::NoData));
    for (const uint32_t id : m_selectable) addItem(ItemTitle(board, static_cast<int>(id), language));
    const auto found = std::find(m_selectable.begin(), m_selectable.end(), static_cast<uint32_t>(itemId));
    const int line =
        itemId >= 0 && found != m_selectable.end() ? static_cast<int>(found - m_selectable.begin()) : 0;
    // The selected line is remembered: choosing it again must not count as a new choice.
    m_remembered = line;
    setCurrentIndex(line);
}

void VariableChooser::Choose(int line) {
    if (line < 0 || line == m_remembered) {
        Reselect();
        return;
    }
    const int index = m_hasNoData ? line - 1 : line;
    if (index < 0 || index >= static_cast<int>(m_selectable.size())) {
        Reselect();
        return;
    }
    const bool fromNone = m_itemId < 0;
    m_itemId = static_cast<int>(m_selectable[static_cast<size_t>(index)]);
    m_remembered = line;
    emit ItemChosen(m_itemId, fromNone);
}

void VariableChooser::Reselect() {
    const QSignalBlocker block(this);
    if (m_remembered >= 0 && m_remembered < count()) setCurrentIndex(m_remembered);
}

void VariableChooser::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) Reselect();
}
