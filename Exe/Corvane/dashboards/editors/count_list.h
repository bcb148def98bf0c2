#pragma once
/// CountList: a list of the numbers first..last ("2" to "13" graduations, "1" to "15" LEDs,
/// "1" to "8" variables). The selected entry is the one equal to the value given, else the first;
/// a choice is remembered, and leaving the list shows the remembered entry again. UI thread only.

#include <QComboBox>

class CountList : public QComboBox {
    Q_OBJECT
public:
    CountList(int first, int last, QWidget* parent);
    /// Selects and remembers the entry equal to value, else the first entry.
    void Select(int value);
    /// The number of the selected entry.
    [[nodiscard]] int Value() const;

signals:
    /// The user chose an entry (also the one already chosen).
    void Chosen(int value);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_remembered = 0;
};
