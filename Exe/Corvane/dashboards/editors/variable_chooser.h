#pragma once
/// VariableChooser: the list of the items a gauge may show. It starts with "No Data" while no
/// item is chosen, then lists the selectable items by their titles; the line of the current item
/// is selected and remembered, so that choosing that line again, or leaving the list, changes
/// nothing. A choice that may not be changed (a gauge made for one variable) leaves the list
/// disabled with that item alone. UI thread only.

#include <QComboBox>
#include <cstdint>
#include <vector>

class CCorvBoard;

class VariableChooser : public QComboBox {
    Q_OBJECT
public:
    explicit VariableChooser(QWidget* parent);

    /// Fills the list for item `itemId` (-1: none) among `selectable`, titles in `language`.
    void Fill(const CCorvBoard& board, int language, const std::vector<uint32_t>& selectable, int itemId,
              bool allowed);
    [[nodiscard]] int ItemId() const { return m_itemId; }

signals:
    /// Another item was chosen; `fromNone` when there was none before ("No Data" goes away).
    void ItemChosen(int itemId, bool fromNone);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Choose(int line);
    void Reselect();

    std::vector<uint32_t> m_selectable;
    int m_itemId = -1;
    int m_remembered = -1;
    bool m_hasNoData = false;
};
