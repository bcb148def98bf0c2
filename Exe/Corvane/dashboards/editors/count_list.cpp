/*
 * Offers a run of whole numbers as a drop-down and keeps the line last settled on in m_remembered.
 * A user's choice and Select both write that line, and focusOutEvent puts it back on show. The two
 * index changes made by code run under a signal blocker, so listeners of the combo box hear
 * nothing from them, and Chosen goes out for user choices alone.
 */
#include "dashboards/editors/count_list.h"

#include "dashboards/editors/edit_values.h"

#include <QFocusEvent>
#include <QSignalBlocker>

CountList::CountList(int first, int last, QWidget* parent) : QComboBox(parent) {
    for (int n = first; n <= last; ++n) addItem(QString::number(n));
    connect(this, &QComboBox::activated, this, [this](int line) {
        // Stored before Chosen goes out: a listener may call Select in reply, and its line must
        // then be the one that stays.
        m_remembered = line;
        emit Chosen(Value());
    });
}

void CountList::Select(int value) {
    const int line = findText(QString::number(value));
    m_remembered = line >= 0 ? line : 0;
    const QSignalBlocker block(this);
    setCurrentIndex(m_remembered);
}

int CountList::Value() const {
    return ParseListNumber(currentText());
}

void CountList::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening a popup, such as the drop-down itself, also takes the focus away; the user is still
    // choosing then, so the line is left alone.
    if (event->reason() == Qt::PopupFocusReason) return;
    const QSignalBlocker block(this);
    setCurrentIndex(m_remembered);
}
